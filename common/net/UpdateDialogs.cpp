/*
 * Builds and shows two modal offers of a new version: the update dialog (download or cancel) and
 * the upgrade dialog (download, skip the version, or remind later). Both are built together, once,
 * on the first show. Each dialog has a label sized to its template text and a web view for the
 * release notes, which fills the space between the label and the button band. Showing puts the
 * offer's text in the label, loads the notes, runs the dialog modally and turns the chosen button
 * into the result.
 */
#include "common/net/UpdateDialogs.h"

#include "common/strings/SharedStrings.h"
#include "core/controls/Button.h"
#include "core/plugin/Callback.h"
#include "core/ui/Alerts.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"
#include "core/values/Size.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace orv
{
namespace common
{

namespace
{

using orv::core::Button;
using orv::core::ModalDialog;

const orv::core::WindowType dialogType = orv::core::WindowTypeModalDialog;
const double dialogSide = 500.0;
const double margin = 8.0;
// The height at which a standard button's ideal width is measured.
const double buttonHeight = 25.0;

// A standard button with its text, dismissing the dialog and running nothing of its own.
ModalDialog::ButtonOptions standardButton(const std::string& text)
{
    return ModalDialog::ButtonOptions(
        true, orv::core::__Callback<orv::core::__Dummy>(nullptr, &orv::core::__Dummy::nothing),
        true, text);
}

} // namespace

__UpdateDialogs::__UpdateDialogs() : __built(false) {}

__UpdateDialogs::~__UpdateDialogs()
{
    __update.dialog.destroy();
    __upgrade.dialog.destroy();
}

void __UpdateDialogs::buildDialogs()
{
    // Only the first call builds, so __show can call this before every show at no cost.
    if (__built)
        return;
    __built = true;
    // The download note is appended to both template texts, so each label's height allows for it.
    const std::string note = "\n\n" + __sharedText(updateMacDownloadNoteStrKey);
    // Only the upgrade offer gets the remind-later button, and its Cancel button is the one that
    // skips the version.
    __build(__upgrade, updateUpgradeAvailDlogTitleStrKey, updateDownloadUpgradeBtnStrKey,
            updateSkipVersionBtnStrKey, __sharedText(updateUpgradeOfferStrKey) + note, true);
    __build(__update, updateAvailableDlogTitleStrKey, updateDownloadUpdateBtnStrKey,
            generalCancelStrKey, __sharedText(updateUpdateOnlyStrKey) + note, false);
}

void __UpdateDialogs::__build(Offer& offer, const char* titleKey, const char* okKey,
                              const char* cancelKey, const std::string& templateText,
                              bool remindLater)
{
    offer.dialog =
        ModalDialog(__updateText(titleKey), orv::core::Size(dialogSide, dialogSide),
                    standardButton(__updateText(okKey)), standardButton(__updateText(cancelKey)));

    // The standard buttons as wide as their texts need, right-aligned, Cancel left of OK, and
    // the upgrade's third button at the band's left. Texts that need more than the standard
    // width (Japanese ones, for instance) widen the dialog rather than let its buttons overlap.
    std::unique_ptr<Button> ok = offer.dialog.okButton();
    std::unique_ptr<Button> cancel = offer.dialog.cancelButton();
    // Without an OK button, the band's top falls back to a fixed value and OK takes no width.
    const double okTop = ok ? ok->frame().top() : 470.0;
    const double okWidth = ok ? Button::idealWidth(ok->text(), buttonHeight, dialogType) : 0.0;
    const double cancelWidth =
        cancel ? Button::idealWidth(cancel->text(), buttonHeight, dialogType) : 0.0;
    std::unique_ptr<Button> later;
    if (remindLater)
        later.reset(new Button(orv::core::Point(margin, okTop),
                               __updateText(updateRemindLaterBtnStrKey), dialogType));
    const double laterRight = later ? later->frame().right() + margin : margin;
    // For example, a remind-later button ending at 200 gives laterRight 208; Cancel at 150 and OK
    // at 160 make 208+150+8+160+16 = 542, which is more than 500, so the dialog widens to 542.
    // Smaller sums keep it at 500.
    const double width =
        std::max(dialogSide, std::ceil(laterRight + cancelWidth + margin + okWidth + 16.0));
    if (width > dialogSide)
        offer.dialog.setSize(orv::core::Size(width, dialogSide));
    const double contentWidth = width - 2 * margin;

    if (ok)
    {
        ok->setWidth(okWidth);
        // The OK button's right edge sits 16 from the dialog's right edge.
        ok->setOrigin(orv::core::Point(width - 16.0 - okWidth, okTop));
    }
    if (cancel)
    {
        cancel->setWidth(cancelWidth);
        // The Cancel button ends one margin left of OK.
        const double left = ok ? ok->frame().left() - cancelWidth - margin : 300.0;
        cancel->setOrigin(orv::core::Point(left, cancel->frame().top()));
    }
    double notesEnd = okTop;
    if (later)
    {
        later->setClickCallback(
            orv::core::__Callback<__UpdateDialogs>(this, &__UpdateDialogs::__remindLaterCB));
        offer.dialog.addWidget(*later);
        // The notes stop above the remind-later button when there is one, and otherwise above OK.
        notesEnd = later->frame().top();
    }

    // The label keeps the height of the template text, whatever an offer puts in it later.
    offer.label = orv::core::Label(orv::core::Point(margin, 10.0), templateText, contentWidth);
    offer.label.setHeight(orv::core::Label::idealHeight(templateText, contentWidth, dialogType));
    offer.dialog.addWidget(offer.label);

    const double labelBottom = offer.label.frame().bottom();
    offer.notes = orv::core::WebView(
        orv::core::Rect(margin, labelBottom + margin, contentWidth, notesEnd - labelBottom - 16.0));
    offer.dialog.addWidget(offer.notes);
}

int32_t __UpdateDialogs::showUpdateDialog(const std::string& text, const std::string& notesURL)
{
    return __show(__update, text, notesURL);
}

int32_t __UpdateDialogs::showUpgradeDialog(const std::string& text, const std::string& notesURL)
{
    return __show(__upgrade, text, notesURL);
}

int32_t __UpdateDialogs::__show(Offer& offer, const std::string& text, const std::string& notesURL)
{
    buildDialogs();
    offer.label.setText(text);
    offer.notes.loadURL(notesURL);
    offer.dialog.show();
    const ModalDialog::ButtonType chosen = offer.dialog.chosenButton();
    // Only OK and Cancel pass through. Any other chosen value is returned as 0.
    return chosen == ModalDialog::OKButton || chosen == ModalDialog::CancelButton ? chosen : 0;
}

void __UpdateDialogs::__remindLaterCB()
{
    // Only the upgrade dialog carries this button, so only that dialog is dismissed.
    __upgrade.dialog.dismiss();
}

void __UpdateDialogs::showMessage(const std::string& text)
{
    orv::core::alerts::message(text);
}

} // namespace common
} // namespace orv
