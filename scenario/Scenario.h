// Kestrin's main job, told as a person's session in the simulated host: the person opens a
// copy of a drawing, opens the panel from the Window menu, makes two layer groups in the
// dialog, hides one group, locks every other group from the flyout, switches off printing of
// one layer, saves, closes and reopens the drawing and finds the groups again. Each step is
// printed with the layers' states after it and checked against what it should have left;
// pictures of the panel and the dialog go to a folder the run names.
#pragma once

#include "scenario/LayerStates.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cocoa
{
class UserDriver;
}

namespace orv
{
namespace host
{
class Document;
class Host;
} // namespace host

namespace scenario
{

class PanelOnScreen;

class Scenario
{
public:
    struct Options
    {
        // The product's bundle; its folder serves as the host's plug-ins folder.
        std::string bundle;
        // The drawing; the run works on a copy of it.
        std::string document;
        // Where the run keeps the copy, the home with the plug-in's preferences ("home") and
        // the pictures ("pictures"); made afresh for every run.
        std::string folder;
    };

    explicit Scenario(const Options& options);
    ~Scenario();

    // Runs every step, even after one went wrong; true when each ended as it should.
    bool run();

private:
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    bool __prepareFolder();
    bool __start();
    void __openDrawing();
    void __openPanel();
    // Makes the group under the wanted name, or, when the drawing has a group of that name
    // already, under the first free one of "<name> 2", "<name> 3" …
    void __makeGroup(const std::string& wanted, const std::vector<std::string>& layers);
    std::string __freeName(const std::string& wanted) const;
    void __hideGroup(const std::string& name);
    void __lockOtherGroups(const std::string& name);
    void __switchPrinting(const std::string& group, const std::string& layer);
    void __saveCloseAndReopen();
    void __quit();

    void __step(const std::string& what);
    bool __check(bool ok, const std::string& what);
    // Prints the panel's groups and the layers' states, and checks the states against the
    // expected ones.
    void __report();
    void __panelPicture(const std::string& name);
    // The next picture's file: its number, then the name.
    std::string __picturePath(const std::string& name);

    Options __options;
    std::string __copy;
    std::unique_ptr<host::Host> __host;
    std::unique_ptr<cocoa::UserDriver> __user;
    std::unique_ptr<PanelOnScreen> __panel;
    host::Document* __document = nullptr;
    LayerStates __expected;
    // The drawing's groups, those it had and those made, with their layers.
    std::map<std::string, std::vector<std::string>> __groups;
    // The name each group was made under, by the name wanted.
    std::map<std::string, std::string> __made;
    int __steps = 0;
    int __pictures = 0;
    std::vector<std::string> __failures;
};

} // namespace scenario
} // namespace orv
