// The pop-up's share of the controls beyond buttons, labels and text fields: how each is
// cloned, kept in step with the widget it mirrors, and how its events are forwarded.
#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/BorderlessPanel.h"
#include "orv_pui/Sources/Box.h"
#include "orv_pui/Sources/Checkbox.h"
#include "orv_pui/Sources/ColorWell.h"
#include "orv_pui/Sources/CustomWidget.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/Label.h"
#include "orv_pui/Sources/RadioButton.h"
#include "orv_pui/Sources/RadioButtonGroup.h"
#include "orv_pui/Sources/Slider.h"
#include "orv_pui/Sources/Stepper.h"
#include "orv_pui/Sources/TextField.h"
#include "orv_pui/Sources/TextView.h"
#include "orv_pui/Sources/WebView.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaBorderlessPanel.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaView.h"
#include "platform/cocoa/Data.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/Window.h"
#include "utils/Callback.h"

#include <map>
#include <vector>

namespace orv
{
namespace pui
{

namespace
{

// Each callback set on a clone below pairs this pop-up with one of its member functions, so an
// event on the clone lands in that member of the pop-up that made the clone.
typedef utils::__Callback<BorderlessPanel> Forwarder;

// Hosts from 25.3.0 build 200 on copy a custom widget's picture while the copy draws.
bool lateHost()
{
    // Without a host facade the version is unknown and the function answers false, so custom
    // widgets take the direct lock-focus drawing path in __syncCustomWidget.
    aip::Illustrator* facade = aip::Illustrator::instance();
    if (facade == nullptr)
        return false;
    const int version[] = {facade->majorVersion(), facade->minorVersion(),
                           facade->revisionVersion(), facade->buildVersion()};
    const int late[] = {25, 3, 0, 200};
    // Compares major, minor, revision and build in that order and decides at the first part that
    // differs: 25.2.9 build 999 stops at the minor part (2 against 3) and gives false, 26.0.0
    // build 0 stops at the major part and gives true, and 25.3.0 build 200 itself runs through all
    // four parts and reaches the final true.
    for (int i = 0; i < 4; ++i)
        if (version[i] != late[i])
            return version[i] > late[i];
    return true;
}

// A hidden custom widget can neither draw nor hear the mouse: its view goes to an off-screen
// window for the call and comes back to its panel afterwards.
class LentView
{
public:
    explicit LentView(CustomWidget* source) : __source(source), __lender(nullptr)
    {
        cocoa::View* view = source->platformWidget();
        // Nothing is lent when there is no view or when the view already sits visible in a window;
        // __lender then stays null and the destructor does nothing.
        if (view == nullptr || (view->window() != nullptr && !view->isHiddenOrHasHiddenAncestor()))
            return;
        const aip::Rect frame = source->frame();
        // The lender window is twice the widget's frame in each dimension and placed far
        // off-screen, so the view fits inside it and nothing shows on any screen.
        __lender = new cocoa::Window(
            cocoa::NSMakeRect(-10000, -10000, frame.size.width * 2, frame.size.height * 2), 3, 1,
            false);
        // Adding the view as a subview takes it out of the panel it was in, for as long as this
        // object lives.
        __lender->contentView()->addSubview(view);
    }
    ~LentView()
    {
        if (__lender == nullptr)
            return;
        cocoa::View* view = __source->platformWidget();
        Window* home = __source->window();
        // The view goes back into the content of its own widget's window when that window has a
        // platform window; otherwise it is only detached from the lender, so the lender can be
        // released without taking the view with it.
        if (view != nullptr && home != nullptr && home->platformWindow() != nullptr)
            home->platformWindow()->addSubview(view);
        else if (view != nullptr)
            view->removeFromSuperview();
        __lender->release();
    }

private:
    CustomWidget* __source;
    cocoa::Window* __lender;
};

} // namespace

// Returns null for any type not listed here, so the caller gets no clone for it. Each listed type
// is cloned by the widget's own clone(), and the clone's events are rerouted to this pop-up's
// forwarders so that the source widget's callbacks run instead of the clone's.
Widget* BorderlessPanel::__cloneControl(Widget* source)
{
    Widget* clone = nullptr;
    switch (source->type())
    {
    case Widget::BoxType:
        // A box needs no forwarders; the result is null when the clone is not a Box.
        clone = dynamic_cast<Box*>(source->clone());
        break;
    case Widget::CheckboxType:
        // The clone is kept even if the cast fails, but only a clone of the right class gets its
        // forwarders.
        if (Checkbox* copy = dynamic_cast<Checkbox*>(clone = source->clone()))
            copy->setClickCallback(new Forwarder(this, &BorderlessPanel::__genericCheckboxCB));
        break;
    case Widget::ColorWellType:
        if (ColorWell* copy = dynamic_cast<ColorWell*>(clone = source->clone()))
            copy->setValueChangedCallback(
                new Forwarder(this, &BorderlessPanel::__genericColorWellCB));
        break;
    case Widget::RadioButtonType:
        if (RadioButton* copy = dynamic_cast<RadioButton*>(clone = source->clone()))
            copy->setClickCallback(new Forwarder(this, &BorderlessPanel::__genericRadioButtonCB));
        break;
    case Widget::SliderType:
        if (Slider* copy = dynamic_cast<Slider*>(clone = source->clone()))
            copy->setValueChangingCallback(
                new Forwarder(this, &BorderlessPanel::__genericSliderValChangingCB));
        break;
    case Widget::StepperType:
        if (Stepper* copy = dynamic_cast<Stepper*>(clone = source->clone()))
        {
            copy->setUpClickCallback(
                new Forwarder(this, &BorderlessPanel::__genericStepperUpClickCB));
            copy->setDownClickCallback(
                new Forwarder(this, &BorderlessPanel::__genericStepperDownClickCB));
        }
        break;
    case Widget::CustomWidgetType:
        if (CustomWidget* copy = dynamic_cast<CustomWidget*>(clone = source->clone()))
        {
            copy->setMouseOverCallback(
                new Forwarder(this, &BorderlessPanel::__genericCustomMouseOverCB));
            copy->setMouseMoveCallback(
                new Forwarder(this, &BorderlessPanel::__genericCustomMouseMoveCB));
            copy->setMouseOutCallback(
                new Forwarder(this, &BorderlessPanel::__genericCustomMouseOutCB));
            copy->setMouseDownCallback(
                new Forwarder(this, &BorderlessPanel::__genericCustomMouseDownCB));
            copy->setMouseDragCallback(
                new Forwarder(this, &BorderlessPanel::__genericCustomMouseDragCB));
            copy->setMouseUpCallback(
                new Forwarder(this, &BorderlessPanel::__genericCustomMouseUpCB));
            // The draw forwarder set here is swapped out and set back by __syncCustomWidget on
            // hosts that copy the picture while drawing.
            copy->setDrawCallback(new Forwarder(this, &BorderlessPanel::__genericCustomDrawCB));
        }
        break;
    case Widget::TextViewType:
        if (TextView* copy = dynamic_cast<TextView*>(clone = source->clone()))
        {
            copy->setValueChangingCallback(
                new Forwarder(this, &BorderlessPanel::__genericTextViewValChangingCB));
            copy->setValueChangedCallback(
                new Forwarder(this, &BorderlessPanel::__genericTextViewValChangedCB));
        }
        break;
    case Widget::WebViewType:
        // A web view gets no forwarders; its clone only follows the source's URL on each
        // synchronisation.
        if (dynamic_cast<WebView*>(source) != nullptr)
            clone = source->clone();
        break;
    default:
        break;
    }
    return clone;
}

// Copies the state a control can show from source to clone. The first cast that matches the clone
// decides the branch, and a source of another class leaves the clone unchanged. Controls not named
// here, such as boxes and steppers, get nothing copied.
void BorderlessPanel::__syncControl(Widget* clone, Widget* source)
{
    if (Checkbox* copy = dynamic_cast<Checkbox*>(clone))
    {
        if (Checkbox* original = dynamic_cast<Checkbox*>(source))
            copy->setState(original->state());
    }
    else if (ColorWell* copy = dynamic_cast<ColorWell*>(clone))
    {
        if (ColorWell* original = dynamic_cast<ColorWell*>(source))
            copy->setCurrentColor(original->currentColor());
    }
    else if (RadioButton* copy = dynamic_cast<RadioButton*>(clone))
    {
        if (RadioButton* original = dynamic_cast<RadioButton*>(source))
        {
            copy->setState(original->state());
            // A radio button also takes its image and vector IDs, so a clone shows the same
            // pictures as its source.
            copy->setAllImageIDs(original->allImageIDs());
            copy->setAllVectorIDs(original->allVectorIDs());
        }
    }
    else if (Slider* copy = dynamic_cast<Slider*>(clone))
    {
        if (Slider* original = dynamic_cast<Slider*>(source))
            copy->setValue(original->value());
    }
    else if (TextView* copy = dynamic_cast<TextView*>(clone))
    {
        if (TextView* original = dynamic_cast<TextView*>(source))
        {
            copy->setBold(original->bold());
            copy->setItalic(original->italic());
            copy->setAlignment(original->alignment());
        }
    }
    else if (WebView* copy = dynamic_cast<WebView*>(clone))
    {
        if (WebView* original = dynamic_cast<WebView*>(source))
            copy->loadURL(original->currentURL());
    }
    else if (Label* copy = dynamic_cast<Label*>(clone))
    {
        Label* original = dynamic_cast<Label*>(source);
        if (original == nullptr)
            return;
        // The linked panel is the source's own, so a click on the cloned label opens the same
        // panel as in the host.
        copy->setLinkedPanel(original->linkedPanel());
        // A label that stands for a field or view of the panel stands for its copy here.
        if (original->linkedTextField() != nullptr)
        {
            // cloneOf gives null when the linked field was not cloned, and the clone's link is
            // then left as it was. A linked text field is preferred, and the text view is only
            // looked at when there is no linked field.
            if (TextField* field = dynamic_cast<TextField*>(cloneOf(original->linkedTextField())))
                copy->setLinkedTextField(field);
        }
        else if (original->linkedTextView() != nullptr)
        {
            if (TextView* view = dynamic_cast<TextView*>(cloneOf(original->linkedTextView())))
                copy->setLinkedTextView(view);
        }
    }
}

void BorderlessPanel::__syncCustomWidget(CustomWidget* clone, CustomWidget* source)
{
    if (clone == nullptr || source == nullptr)
        return;
    const aip::Rect frame = source->frame();
    // The clone sits 3 points right of and above the source's position: a source at (10, 20) lands
    // at (13, 23), and at a scaling factor of 2 its view frame starts at (26, 46).
    aip::Rect placed(frame.origin.x + 3, frame.origin.y + 3, frame.size.width, frame.size.height);
    clone->setFrame(placed);
    // The view follows unrounded, as the source's compensation lies in it.
    if (cocoa::View* view = clone->platformWidget())
    {
        const double s = aip::Illustrator::instance() != nullptr
                             ? aip::Illustrator::instance()->uiScalingFactor()
                             : 1.0;
        view->setFrame(cocoa::NSMakeRect(placed.origin.x * s, placed.origin.y * s,
                                         placed.size.width * s, placed.size.height * s));
    }
    clone->setEnabled(source->enabled());
    clone->setVisible(source->visible());
    clone->setTooltip(source->tooltip());
    // On late hosts the picture is copied from inside the clone's own drawing. The members tell
    // __customDrawCopyMac what to copy, the temporary draw callback does the copy during
    // display(), and afterwards the forwarding draw callback is set back and the members cleared,
    // so a later draw outside this window of time copies nothing.
    if (lateHost())
    {
        __customDrawSource = source;
        __customDrawCopy = clone;
        clone->setDrawCallback(new Forwarder(this, &BorderlessPanel::__customDrawCopyMac));
        if (clone->platformWidget() != nullptr)
            clone->platformWidget()->display();
        clone->setDrawCallback(new Forwarder(this, &BorderlessPanel::__genericCustomDrawCB));
        __customDrawSource = nullptr;
        __customDrawCopy = nullptr;
    }
    else if (cocoa::View* view = clone->platformWidget())
    {
        // On earlier hosts the picture is drawn straight into the clone's view, with focus locked
        // around the drawing.
        view->lockFocus();
        __drawPicture(source, clone);
        view->unlockFocus();
    }
    // Finally the clone takes over the source's event state, the reverse of the copy made before
    // each forwarded mouse event.
    clone->__copyEventsState(*source);
}

void BorderlessPanel::__drawPicture(CustomWidget* source, CustomWidget* clone) const
{
    cocoa::View* from = source->platformWidget();
    cocoa::View* into = clone->platformWidget();
    if (from == nullptr || into == nullptr)
        return;
    // The source view's whole bounds are captured as PDF data and turned into an image. A missing
    // view, missing data or an image that cannot be made leaves the clone's drawing untouched.
    cocoa::Data* pdf = from->dataWithPDFInsideRect(from->bounds());
    cocoa::Image* picture =
        pdf != nullptr ? cocoa::Image::createWithData(pdf->bytes(), pdf->length()) : nullptr;
    if (picture == nullptr)
        return;
    // The zero source rectangle is the Cocoa convention for the whole image, which is scaled to
    // the clone's bounds and replaces what was there, at full opacity.
    picture->drawInRect(into->bounds(), cocoa::NSMakeRect(0, 0, 0, 0),
                        cocoa::CompositingOperationCopy, 1.0);
    picture->release();
}

void BorderlessPanel::__customDrawCopyMac()
{
    // Both members are set only while __syncCustomWidget makes the clone display, so any other
    // draw through this callback does nothing.
    if (__customDrawSource != nullptr && __customDrawCopy != nullptr)
        __drawPicture(__customDrawSource, __customDrawCopy);
}

void BorderlessPanel::__releaseRadioGroups()
{
    for (RadioButtonGroup* group : *__radioGroups)
    {
        if (group == nullptr)
            continue;
        // The member list is copied before removing, so removing buttons does not disturb the list
        // being walked.
        const utils::List<RadioButton*> members = *group->buttons();
        for (RadioButton* button : members)
            if (button != nullptr)
                group->remove(button);
        delete group;
    }
    // Every group has been deleted by now, so clearing leaves no pointers to freed groups for
    // __rebuildRadioGroups to append after.
    __radioGroups->clear();
}

// Assumes __widgetMap maps each clone to its source and that the mirror groups were released
// first. The map of groups is keyed by pointer, so the mirrors come out in address order, not in
// panel order.
void BorderlessPanel::__rebuildRadioGroups()
{
    // By the source group, the clones in the order of the source group's members.
    std::map<RadioButtonGroup*, std::vector<RadioButton*>> noted;
    // First pass: only the distinct source groups that have at least one cloned member are noted,
    // each with an empty list.
    for (const auto& entry : *__widgetMap)
    {
        RadioButton* clone = dynamic_cast<RadioButton*>(entry.first);
        RadioButton* source = dynamic_cast<RadioButton*>(entry.second);
        if (clone != nullptr && source != nullptr && source->group() != nullptr)
            noted[source->group()];
    }
    // Second pass: walks each source group's own member list, so the clones keep the source order,
    // and skips members that have no clone. A group A, B, C with only A and C cloned mirrors as
    // A′, C′.
    for (auto& group : noted)
        for (RadioButton* source : *group.first->buttons())
            if (RadioButton* clone = dynamic_cast<RadioButton*>(cloneOf(source)))
                group.second.push_back(clone);
    for (const auto& group : noted)
    {
        RadioButtonGroup* mirror = new RadioButtonGroup();
        for (RadioButton* clone : group.second)
            mirror->add(clone);
        __radioGroups->push_back(mirror);
    }
}

// lastClickedWidget is the clone that was clicked; __forwardTarget finds its source and checks
// that both are checkboxes.
void BorderlessPanel::__genericCheckboxCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastClickedWidget, Widget::CheckboxType, source))
        return;
    Checkbox* clone = dynamic_cast<Checkbox*>(globals->lastClickedWidget);
    Checkbox* original = dynamic_cast<Checkbox*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward(
        [clone, original]
        {
            // The clone's new state goes to the source first, so the source's click handlers see
            // the state the user chose.
            original->setState(clone->state());
            original->click();
        });
}

void BorderlessPanel::__genericColorWellCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastValueChangedWidget, Widget::ColorWellType, source))
        return;
    ColorWell* clone = dynamic_cast<ColorWell*>(globals->lastValueChangedWidget);
    ColorWell* original = dynamic_cast<ColorWell*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward(
        [clone, original]
        {
            original->setCurrentColor(clone->currentColor());
            // Raising the value-changed event on the source runs the host panel's own handlers
            // with the colour picked in the clone.
            original->valueChanged();
        });
}

void BorderlessPanel::__genericRadioButtonCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastClickedWidget, Widget::RadioButtonType, source))
        return;
    RadioButton* clone = dynamic_cast<RadioButton*>(globals->lastClickedWidget);
    RadioButton* original = dynamic_cast<RadioButton*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward(
        [clone, original]
        {
            // Same as for checkboxes: the clone's state goes to the source before its click runs.
            original->setState(clone->state());
            original->click();
        });
}

void BorderlessPanel::__genericSliderValChangingCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastValueChangingWidget, Widget::SliderType, source))
        return;
    Slider* clone = dynamic_cast<Slider*>(globals->lastValueChangingWidget);
    Slider* original = dynamic_cast<Slider*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward(
        [clone, original]
        {
            // During a drag each changing value is passed to the source before its changing event,
            // so the host sees every step.
            original->setValue(clone->value());
            original->valueChanging();
        });
}

void BorderlessPanel::__genericSliderClickCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastClickedWidget, Widget::SliderType, source))
        return;
    Slider* clone = dynamic_cast<Slider*>(globals->lastClickedWidget);
    Slider* original = dynamic_cast<Slider*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward(
        [clone, original]
        {
            // Passes the clone's value to the source before the click.
            original->setValue(clone->value());
            original->click();
        });
}

void BorderlessPanel::__genericStepperUpClickCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastClickedWidget, Widget::StepperType, source))
        return;
    // A stepper has no value to pass on: the source's up callback runs directly, without the
    // __forward frame, and every clone is then synchronised.
    Stepper* original = dynamic_cast<Stepper*>(source);
    if (original == nullptr)
        return;
    // Steppers keep the pop-up's key status as it is.
    if (original->upClickCallback() != nullptr)
        original->upClickCallback()->execute();
    __syncAllWidgets(true);
}

void BorderlessPanel::__genericStepperDownClickCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastClickedWidget, Widget::StepperType, source))
        return;
    Stepper* original = dynamic_cast<Stepper*>(source);
    if (original == nullptr)
        return;
    // Mirrors the up case with the source's down callback.
    if (original->downClickCallback() != nullptr)
        original->downClickCallback()->execute();
    __syncAllWidgets(true);
}

// last picks which field of the globals holds the clone that saw the event, and trigger picks the
// source's matching handler, so one frame serves all six mouse events.
void BorderlessPanel::__forwardCustom(CustomWidget* Globals::*last, bool (CustomWidget::*trigger)())
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr || !__forwardTarget(globals->*last, Widget::CustomWidgetType, source))
        return;
    CustomWidget* clone = globals->*last;
    CustomWidget* original = dynamic_cast<CustomWidget*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    // Loss of key status is ignored for the whole event, since lending the view to another window
    // can take key status away. The earlier value is restored afterwards rather than cleared.
    const bool skip = __skipResignKey;
    __skipResignKey = true;
    // The clone's mouse state goes to the source before its handler runs, so the handler reads the
    // position and buttons of the event in the pop-up.
    original->__copyEventsState(*clone);
    {
        // The view is lent for the trigger and the synchronisation together, and it goes back home
        // when this scope closes, before the pop-up is made key again.
        LentView lent(original);
        (original->*trigger)();
        __syncAllWidgets(true);
    }
    __skipResignKey = skip;
    // Bringing the pop-up back to the front as key window undoes any key change made during the
    // event.
    if (platformBorderlessPanel() != nullptr)
        platformBorderlessPanel()->makeKeyAndOrderFront(nullptr);
}

void BorderlessPanel::__genericCustomMouseOverCB()
{
    __forwardCustom(&Globals::lastMouseOverWidget, &CustomWidget::_mouseOverTrigger);
}

void BorderlessPanel::__genericCustomMouseMoveCB()
{
    __forwardCustom(&Globals::lastMouseMoveWidget, &CustomWidget::_mouseMoveTrigger);
}

void BorderlessPanel::__genericCustomMouseOutCB()
{
    __forwardCustom(&Globals::lastMouseOutWidget, &CustomWidget::_mouseOutTrigger);
}

void BorderlessPanel::__genericCustomMouseDownCB()
{
    __forwardCustom(&Globals::lastMouseDownWidget, &CustomWidget::_mouseDownTrigger);
}

void BorderlessPanel::__genericCustomMouseDragCB()
{
    __forwardCustom(&Globals::lastMouseDragWidget, &CustomWidget::_mouseDragTrigger);
}

void BorderlessPanel::__genericCustomMouseUpCB()
{
    __forwardCustom(&Globals::lastMouseUpWidget, &CustomWidget::_mouseUpTrigger);
}

void BorderlessPanel::__genericCustomDrawCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastDrawWidget, Widget::CustomWidgetType, source))
        return;
    CustomWidget* clone = globals->lastDrawWidget;
    CustomWidget* original = dynamic_cast<CustomWidget*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    // Drawing uses the mouse state of the clone, as the mouse events do, but it neither changes
    // key status nor brings the pop-up to the front.
    original->__copyEventsState(*clone);
    {
        LentView lent(original);
        // The source is made to draw in its lent view. Only late hosts copy that picture into the
        // clone here; earlier hosts get it from the next synchronisation.
        if (original->platformWidget() != nullptr)
            original->platformWidget()->display();
        if (lateHost())
            __drawPicture(original, clone);
    }
}

void BorderlessPanel::__genericTextViewValChangingCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastValueChangingWidget, Widget::TextViewType, source))
        return;
    TextView* clone = dynamic_cast<TextView*>(globals->lastValueChangingWidget);
    TextView* original = dynamic_cast<TextView*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward(
        [clone, original]
        {
            // The typed character is set through the friend before the text, so the source's
            // changing handlers see both the character and the new text.
            NSTextViewEventFriend::setLastCharTyped(original, clone->lastCharTyped());
            original->setText(clone->text());
            original->valueChanging();
        });
}

void BorderlessPanel::__genericTextViewValChangedCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastValueChangedWidget, Widget::TextViewType, source))
        return;
    TextView* clone = dynamic_cast<TextView*>(globals->lastValueChangedWidget);
    TextView* original = dynamic_cast<TextView*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward(
        [clone, original]
        {
            NSTextViewEventFriend::setLastCharTyped(original, clone->lastCharTyped());
            // Passes on the finished text the same way before the source's value-changed handlers
            // run.
            original->setText(clone->text());
            original->valueChanged();
        });
}

} // namespace pui
} // namespace orv
