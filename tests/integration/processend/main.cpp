// kestrin-process-end: a host application that ends its process with Kestrin loaded and
// started, never shut down or unloaded, as a host may end (exit, or a return from main, which
// is the same end). It loads the bundle into the simulated host, keeps the consent the first
// run asks for, starts the application and ends with exit(0); the plug-in's preferences go to
// the home that HOME names. KestrinProcessEndTest runs it and reads what it left.
//
//   kestrin-process-end <bundle.aip> [--document <document file>] [--panel]
//
// --document opens the drawing before the load, --panel shows Kestrin's panel after the start.
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/host/Application.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/host/Panels.h"
#include "platform/host/PluginRecord.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    using namespace orv;
    std::string bundle;
    std::string document;
    bool panel = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument == "--document" && i + 1 < argc)
            document = argv[++i];
        else if (argument == "--panel")
            panel = true;
        else if (bundle.empty() && argument.compare(0, 2, "--") != 0)
            bundle = argument;
        else
        {
            std::cerr << "usage: kestrin-process-end <bundle.aip> [--document <file>] [--panel]"
                      << std::endl;
            return 2;
        }
    }
    if (bundle.empty())
    {
        std::cerr << "kestrin-process-end: no bundle given" << std::endl;
        return 2;
    }

    cocoa::RunLoop::setVirtualTime(true);
    // Neither is ever deleted: the process ends with the host and the plug-in as they are.
    host::Host* host = new host::Host();
    cocoa::UserDriver* person = new cocoa::UserDriver();
    host->application().setVersion(23, 0, 0);
    host->application().setLocale("en_US");
    host->application().setFolder(1, std::filesystem::path(bundle).parent_path().string());
    std::string error;
    if (!document.empty() && host->driver().openDocument(document, &error) == nullptr)
    {
        std::cerr << "kestrin-process-end: cannot open " << document << ": " << error << std::endl;
        return 1;
    }
    if (host->driver().load(bundle, &error) == nullptr)
    {
        std::cerr << "kestrin-process-end: cannot load " << bundle << ": " << error << std::endl;
        return 1;
    }

    // The first run asks for consent; Return keeps the answer offered.
    person->onNextModal({[person] { person->keyPress(cocoa::UserDriver::Return); }});
    host->driver().startApplication();
    if (person->scriptsWaiting() != 0)
    {
        std::cerr << "kestrin-process-end: the first run asked for no consent" << std::endl;
        return 1;
    }
    if (panel)
    {
        host::PanelRecord* shown = nullptr;
        for (host::PanelRecord* record : host->panels().panels())
            if (record->title == "Kestrin")
                shown = record;
        if (shown == nullptr || !host->driver().showPanel(shown->handle(), true))
        {
            std::cerr << "kestrin-process-end: Kestrin's panel cannot be shown" << std::endl;
            return 1;
        }
    }

    std::cout << "kestrin-process-end: the process ends with Kestrin started" << std::endl;
    std::exit(0);
}
