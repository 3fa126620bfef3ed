#include "scenario/Scenario.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/host/Application.h"
#include "platform/host/Document.h"
#include "platform/host/Documents.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/host/Menus.h"
#include "platform/host/Panels.h"
#include "scenario/GroupDialogOnScreen.h"
#include "scenario/PanelOnScreen.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <iostream>
#include <map>

namespace orv
{
namespace scenario
{

namespace
{

// What the person reads on the screen (the host runs in English).
const char* const kPanelTitle = "Kestrin";
const char* const kWindowSubmenu = "Tool Palettes Kestrin";
const char* const kPanelMenuItem = "Kestrin";
const char* const kLockOthers = "Lock others";
const char* const kDoNotShare = "Do not share usage data";

// The columns of the panel's list that hold the state icons.
const long kVisibleColumn = 1;
const long kPrintColumn = 3;

// What the label under the list says for a number of groups.
std::string countText(size_t groups)
{
    return std::to_string(groups) + (groups == 1 ? " layer group" : " layer groups");
}

cocoa::Window* modalWindow()
{
    return cocoa::Application::sharedApplication()->modalWindow();
}

} // namespace

Scenario::Scenario(const Options& options) : __options(options) {}

Scenario::~Scenario()
{
    __quit();
}

bool Scenario::run()
{
    std::cout << "Kestrin in the simulated host\n"
              << "  bundle:   " << __options.bundle << "\n"
              << "  drawing:  " << __options.document << "\n"
              << "  pictures: " << __options.folder << "/pictures\n";
    if (!__prepareFolder() || !__start())
        return false;
    // Each step stands on the ones before it: the first that goes wrong ends the session.
    const std::function<void()> steps[] = {
        [this] { __openDrawing(); },
        [this] { __openPanel(); },
        [this] {
            __makeGroup("Artwork", {"Ink", "Colour", "Characters", "Foreground"});
        },
        [this] {
            __makeGroup("Lettering", {"Text", "Annotations"});
        },
        [this] { __hideGroup(__made["Lettering"]); },
        [this] { __lockOtherGroups(__made["Lettering"]); },
        [this] { __switchPrinting(__made["Artwork"], "Colour"); },
        [this] { __saveCloseAndReopen(); },
    };
    for (const auto& step : steps)
        if (__failures.empty())
            step();
    __quit();

    std::cout << "\nPictures of the panel and the dialog are in " << __options.folder
              << "/pictures\n";
    if (__failures.empty())
    {
        std::cout << "Every step ended as it should.\n";
        return true;
    }
    std::cout << __failures.size() << " check(s) failed:\n";
    for (const std::string& failure : __failures)
        std::cout << "  - " << failure << "\n";
    return false;
}

bool Scenario::__prepareFolder()
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder(__options.folder);
    // The drawing is read before anything of an earlier run goes: it may be that run's own
    // saved copy, which this run then works on again.
    std::ifstream drawing(__options.document, std::ios::binary);
    const std::string contents((std::istreambuf_iterator<char>(drawing)),
                               std::istreambuf_iterator<char>());
    if (!drawing.good() && !drawing.eof())
        return __check(false, "read the drawing " + __options.document);
    if (!drawing.is_open())
        return __check(false, "open the drawing " + __options.document);
    fs::create_directories(folder, error);
    if (error)
        return __check(false, "make the folder " + __options.folder + ": " + error.message());
    __copy = (folder / fs::path(__options.document).filename()).string();
    {
        // Written beside the copy and renamed over it, so that a copy never stands half written.
        const std::string written = __copy + ".new";
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << contents;
        out.close();
        if (!out)
            return __check(false, "write the copy " + written);
        fs::rename(written, __copy, error);
        if (error)
            return __check(false, "copy the drawing to " + __copy + ": " + error.message());
    }
    fs::remove_all(folder / "home", error);
    fs::remove_all(folder / "pictures", error);
    fs::create_directories(folder / "home", error);
    fs::create_directories(folder / "pictures", error);
    if (error)
        return __check(false, "make the folder " + __options.folder + ": " + error.message());
    // The plug-in keeps its preferences under this home: every run is a first run.
    setenv("HOME", (folder / "home").c_str(), 1);
    return true;
}

bool Scenario::__start()
{
    __step("Start the host with Kestrin");
    // The session runs on the simulated clock: each of the person's actions takes its moment,
    // and a dialog left with nothing to do ends instead of waiting for ever.
    cocoa::RunLoop::setVirtualTime(true);
    __host.reset(new host::Host());
    __user.reset(new cocoa::UserDriver());
    __panel.reset(new PanelOnScreen(*__host, *__user, kPanelTitle));
    std::string error;
    if (!__check(__host->driver().load(__options.bundle, &error) != nullptr,
                 "load the bundle: " + error))
        return false;
    // The bundle's folder is the host's plug-ins folder, where the product must lie.
    const std::string bundle = __options.bundle;
    __host->application().setFolder(1, bundle.substr(0, bundle.find_last_of('/') + 1));

    // A first run asks about usage data; the person keeps it to themselves.
    __user->onNextModal(
        {[this]
         {
             cocoa::Button* no = cocoa::UserDriver::buttonTitled(modalWindow(), kDoNotShare);
             __check(no != nullptr && __user->click(no),
                     "choose \"" + std::string(kDoNotShare) + "\"");
         },
         [this]
         {
             cocoa::Button* ok = cocoa::UserDriver::buttonTitled(modalWindow(), "OK");
             __check(ok != nullptr && __user->click(ok), "close the usage-data question");
         }});
    __host->driver().startApplication();
    std::cout << "   The usage-data question was answered: \"" << kDoNotShare << "\".\n";
    return __check(__panel->record() != nullptr, "the plug-in made its panel");
}

void Scenario::__openDrawing()
{
    __step("Open the drawing " + __copy);
    std::string error;
    __document = __host->driver().openDocument(__copy, &error);
    if (!__check(__document != nullptr, "open the drawing: " + error))
        return;
    __expected = LayerStates::of(*__document);
    __report();
}

void Scenario::__openPanel()
{
    __step("Open the panel: Window > Kestrin, then drag its corner to make it larger");
    // The item of the product's submenu in the Window menu (its header bears the same name).
    host::MenuItemRecord* item = nullptr;
    if (host::MenuGroupRecord* submenu = __host->menus().groupByName(kWindowSubmenu))
        for (host::MenuItemRecord* entry : __host->menus().itemsOf(submenu))
            if (entry->text == kPanelMenuItem)
                item = entry;
    __check(item != nullptr && __host->driver().chooseMenuItem(item->handle()) == kSPNoError,
            "choose Window > Kestrin");
    __check(__panel->visible(), "the panel is shown");
    __check(__panel->resize(300, 330), "resize the panel");
    // A drawing may hold groups already (this run's own saved copy does): the person notes
    // them with their layers, and names the new groups so that they differ.
    for (const auto& group : __panel->groups())
        __groups[group.first] = __panel->layersOf(group.first);
    const size_t found = __groups.size();
    __check(__panel->countText() == countText(found),
            "the panel counts " + countText(found) + " (it says \"" + __panel->countText() + "\")");
    __report();
    __panelPicture("panel-empty");
}

std::string Scenario::__freeName(const std::string& wanted) const
{
    std::string name = wanted;
    for (int n = 2; __groups.count(name) != 0; ++n)
        name = wanted + " " + std::to_string(n);
    return name;
}

void Scenario::__makeGroup(const std::string& wanted, const std::vector<std::string>& layers)
{
    const std::string name = __freeName(wanted);
    __made[wanted] = name;
    std::string ticked;
    for (const std::string& layer : layers)
        ticked += (ticked.empty() ? "" : ", ") + layer;
    __step("Make the layer group \"" + name + "\" of " + ticked +
           ": the new-group button, the name typed, the layers ticked, OK");
    const size_t groupsBefore = __panel->groups().size();
    __groups[name] = layers;
    GroupDialogOnScreen dialog(*__user);
    bool shown = false;
    __user->onNextModal({[&]
                         {
                             shown = dialog.open();
                             __check(dialog.offeredLayers() == __expected.titles(),
                                     "the dialog offers the drawing's top-level layers, top first");
                             __check(dialog.title() == "New Layer Group",
                                     "the dialog is titled \"New Layer Group\" (it says \"" +
                                         dialog.title() + "\")");
                             __check(dialog.typeName(name), "type the name \"" + name + "\"");
                         },
                         [&]
                         {
                             for (const std::string& layer : layers)
                                 __check(dialog.tick(layer), "tick the layer \"" + layer + "\"");
                         },
                         [&]
                         {
                             const std::string path = __picturePath("dialog-new-group-" + name);
                             if (__check(dialog.writePicture(path), "picture of the dialog"))
                                 std::cout << "   picture: " << path << "\n";
                         },
                         [&] { __check(dialog.press("OK"), "press OK"); },
                         // Only when OK was refused and the dialog stays: Cancel (a dialog that
                         // even then has nothing left to do is ended by the session's loop).
                         [&]
                         {
                             __check(false, "the dialog closed on OK");
                             dialog.press("Cancel");
                         }});
    __check(__panel->clickButton(PanelOnScreen::NewButton), "click the new-group button");
    __check(shown, "the new-group button opened the dialog");
    __check(__panel->groups().size() == groupsBefore + 1 &&
                __panel->groups().back() == std::make_pair(name, static_cast<long>(layers.size())),
            "the panel lists \"" + name + "\" with its " + std::to_string(layers.size()) +
                " layers");
    __report();
    __panelPicture("panel-with-" + name);
}

void Scenario::__hideGroup(const std::string& name)
{
    __step("Hide the group \"" + name + "\": a click on its eye");
    __check(__panel->clickIcon(kVisibleColumn, __panel->groupRow(name)),
            "click the eye of \"" + name + "\"");
    // A group whose layers are all visible hides at the click; one partly hidden shows.
    bool allVisible = true;
    for (const std::string& layer : __groups[name])
        allVisible = allVisible && __expected[layer].visible;
    for (const std::string& layer : __groups[name])
        __expected[layer].visible = !allVisible;
    __report();
    __panelPicture("panel-" + name + "-hidden");
}

void Scenario::__lockOtherGroups(const std::string& name)
{
    __step("Lock every other group: select \"" + name + "\", then the flyout's \"" + kLockOthers +
           "\"");
    __check(__panel->select(__panel->groupRow(name)), "select \"" + name + "\"");
    __check(__panel->chooseFlyoutItem(kLockOthers), "choose \"" + std::string(kLockOthers) + "\"");
    // The selected group's layers keep their states, also those it shares with another group.
    std::map<std::string, LayerState> kept;
    for (const std::string& layer : __groups[name])
        kept[layer] = __expected[layer];
    for (const auto& group : __groups)
        if (group.first != name)
            for (const std::string& layer : group.second)
                __expected[layer].locked = true;
    for (const auto& layer : kept)
        __expected[layer.first] = layer.second;
    __report();
    __panelPicture("panel-others-than-" + name + "-locked");
}

void Scenario::__switchPrinting(const std::string& group, const std::string& layer)
{
    // The printer switches the layer's printing over: off here, or on again in a drawing an
    // earlier run left with it off.
    const bool printed = __expected[layer].printed;
    __step(std::string("Switch ") + (printed ? "off" : "on") + " printing of the layer \"" +
           layer + "\": open \"" + group + "\", a click on the printer of \"" + layer + "\"");
    __check(__panel->expand(__panel->groupRow(group)), "open the group \"" + group + "\"");
    __check(__panel->clickIcon(kPrintColumn, __panel->layerRow(group, layer)),
            "click the printer of \"" + layer + "\"");
    __expected[layer].printed = !printed;
    __report();
    __panelPicture("panel-" + layer + (printed ? "-not-printed" : "-printed"));
}

void Scenario::__saveCloseAndReopen()
{
    __step("Save the drawing, close it and open it again");
    const auto groupsBefore = __panel->groups();
    std::string error;
    __check(__document != nullptr && __host->driver().saveDocument(__document, "", &error),
            "save the drawing: " + error);
    __check(__document != nullptr && __host->driver().closeDocument(__document),
            "close the drawing");
    __document = nullptr;
    __check(__panel->groups().empty() && __panel->countText().empty(),
            "with no drawing open the panel lists nothing");
    std::cout << "   closed: the panel lists " << __panel->groups().size() << " groups\n";
    __panelPicture("panel-no-drawing");

    __document = __host->driver().openDocument(__copy, &error);
    if (!__check(__document != nullptr, "open the drawing again: " + error))
        return;
    __check(__panel->groups() == groupsBefore, "the groups are there again, each with its layers");
    __check(__panel->countText() == countText(__groups.size()),
            "the panel counts " + countText(__groups.size()));
    for (const auto& group : __panel->groups())
        __panel->expand(__panel->groupRow(group.first));
    __report();
    __panelPicture("panel-reopened");
}

void Scenario::__quit()
{
    if (!__host)
        return;
    __host->driver().quitApplication();
    for (host::PluginRecord* plugin : __host->plugins().all())
        __host->driver().unload(plugin);
    for (const host::Application::Alert& alert : __host->application().alerts)
        __failures.push_back("the plug-in showed an alert: " + alert.text);
    __panel.reset();
    __user.reset();
    __host.reset();
    cocoa::RunLoop::setVirtualTime(false);
}

void Scenario::__step(const std::string& what)
{
    std::cout << "\n" << ++__steps << ". " << what << "\n";
}

bool Scenario::__check(bool ok, const std::string& what)
{
    if (!ok)
    {
        __failures.push_back("step " + std::to_string(__steps) + ": " + what);
        std::cout << "   FAILED: " << what << "\n";
    }
    return ok;
}

void Scenario::__report()
{
    std::cout << "   panel: ";
    const auto groups = __panel->groups();
    if (groups.empty())
        std::cout << "no layer groups";
    for (size_t i = 0; i < groups.size(); ++i)
        std::cout << (i > 0 ? ", " : "") << "\"" << groups[i].first << "\" (" << groups[i].second
                  << " layers)";
    std::cout << "; label \"" << __panel->countText() << "\"\n";
    if (__document == nullptr)
        return;
    const LayerStates states = LayerStates::of(*__document);
    std::cout << "   layers:\n";
    states.print(std::cout);
    for (const std::string& difference : states.differencesFrom(__expected))
        __check(false, difference);
}

void Scenario::__panelPicture(const std::string& name)
{
    const std::string path = __picturePath(name);
    if (__check(__panel->writePicture(path), "picture of the panel"))
        std::cout << "   picture: " << path << "\n";
}

std::string Scenario::__picturePath(const std::string& name)
{
    // Numbered in the order they are taken, so that a folder listing tells the story.
    const std::string number = std::to_string(++__pictures);
    return __options.folder + "/pictures/" + (number.size() < 2 ? "0" : "") + number + "-" + name +
           ".png";
}

} // namespace scenario
} // namespace orv
