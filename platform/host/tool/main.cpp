// orv-host: runs plug-in bundles in the simulated host from the command line. It loads each
// bundle, starts the application (start-up of every plug-in, then the application-started
// notification), makes and opens documents, advances the clock, chooses menu items, applies
// live effects, uses tools and annotates, prints the layers, paints pictures, saves, then quits
// (the application-shutdown notification, then shut-down) and unloads the bundles. It prints
// every message it sent with the plug-in's answer, and after each message the lines the plug-ins
// added to the start-up log (see StartupLog.h) and the alerts they showed.
//
// HostOptions reads the command line, and its --help says what each option does. Nobody sits at
// this host: every modal dialog is answered with Escape (or Return) so that the run goes on,
// and painted first when pictures are asked for.
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Bundle.h"
#include "platform/host/Document.h"
#include "platform/host/Documents.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/host/LiveEffects.h"
#include "platform/host/Panels.h"
#include "platform/host/StartupLog.h"
#include "platform/host/tool/HostOptions.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// A title as part of a file name: letters and digits stay, Japanese and every other script
// included; each other character (a blank, a mark, a "/", a byte that is not UTF-8) becomes one
// "_".
std::string fileNamePart(const std::string& title)
{
    std::string part;
    size_t at = 0;
    while (at < title.size())
    {
        const unsigned char lead = static_cast<unsigned char>(title[at]);
        size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        bool whole = length > 0 && at + length <= title.size();
        for (size_t i = 1; whole && i < length; ++i)
            whole = (static_cast<unsigned char>(title[at + i]) & 0xC0) == 0x80;
        if (!whole)
        {
            part += '_';
            ++at;
            continue;
        }
        const std::string character = title.substr(at, length);
        at += length;
        if (length == 1)
            part += std::isalnum(lead) ? character : std::string("_");
        // Blanks and marks of other scripts: the ideographic space and full stop, full-width
        // forms of ASCII marks, general punctuation.
        else if (character == "\u3000" || character == "\u3001" || character == "\u3002" ||
                 (length == 3 && (character.compare(0, 2, "\xE2\x80") == 0 ||
                                  (character >= "\uFF01" && character <= "\uFF0F"))))
            part += '_';
        else
            part += character;
    }
    return part.empty() ? std::string("untitled") : part;
}

// Picture files of one run: a second window of the same name gets its own file ("-2", "-3" …)
// instead of painting over the first.
class PictureNames
{
public:
    std::string take(const std::string& folder, const std::string& stem)
    {
        std::string name = stem;
        for (int n = 2; !__taken.insert(name).second; ++n)
            name = stem + "-" + std::to_string(n);
        return folder + "/" + name + ".png";
    }

private:
    std::set<std::string> __taken;
};

// Answers every modal dialog as a person would, so that the run goes on; with a folder, paints
// it first.
class DialogAnswerer
{
public:
    DialogAnswerer(const std::string& folder, bool answerReturn, PictureNames& names)
        : __folder(folder), __return(answerReturn), __names(names)
    {
    }

    // Pictures that could not be written.
    int failures() const { return __failures; }

    // Each modal session takes one script: a picture, then the key, and should the key not
    // close the dialog (Escape in a dialog without a Cancel button), the session is aborted.
    void expect(size_t sessions)
    {
        for (size_t i = 0; i < sessions; ++i)
            __user.onNextModal({[this] { paint(); },
                                [this] {
                                    __user.keyPress(__return ? cocoa::UserDriver::Return
                                                             : cocoa::UserDriver::Escape);
                                },
                                [] { cocoa::Application::sharedApplication()->abortModal(); }});
    }

private:
    void paint()
    {
        cocoa::Window* window = cocoa::Application::sharedApplication()->modalWindow();
        if (window == nullptr || __folder.empty())
            return;
        const std::string path = __names.take(
            __folder, "dialog-" + std::to_string(++__count) + "-" + fileNamePart(window->title()));
        if (cocoa::Renderer::writeWindowPNG(window, path))
            std::printf("picture: %s\n", path.c_str());
        else
        {
            std::fprintf(stderr, "orv-host: cannot write %s\n", path.c_str());
            ++__failures;
        }
    }

    cocoa::UserDriver __user;
    std::string __folder;
    bool __return;
    PictureNames& __names;
    int __count = 0;
    int __failures = 0;
};

// A layer and its sublayers, one line each, two blanks deeper per level.
void printLayer(const orv::host::LayerRecord* layer, int depth)
{
    const orv::host::LayerOptions& options = layer->options;
    std::printf("  %*s%s: %s, %s, %s\n", depth * 2, "", options.title.c_str(),
                options.visible ? "visible" : "hidden", options.editable ? "unlocked" : "locked",
                options.printed ? "printed" : "not printed");
    for (const orv::host::LayerRecord* sublayer : layer->sublayers)
        printLayer(sublayer, depth + 1);
}

// The start-up log file: the one ORV_STARTUP_LOG names, or a temporary file this run makes,
// names in ORV_STARTUP_LOG for the plug-ins and removes at the end. Only what is written
// after the run began is shown, whole lines at a time.
class StartupLogEcho
{
public:
    StartupLogEcho()
    {
        if (const char* given = std::getenv(kStartupLogVariable))
        {
            __path = given;
            if (std::FILE* file = std::fopen(__path.c_str(), "r"))
            {
                std::fseek(file, 0, SEEK_END);
                __offset = std::ftell(file);
                std::fclose(file);
            }
            return;
        }
        char name[] = "/tmp/orv-host-startup-XXXXXX";
        const int descriptor = mkstemp(name);
        if (descriptor < 0)
            return;
        close(descriptor);
        __path = name;
        __temporary = true;
        setenv(kStartupLogVariable, name, 1);
    }
    ~StartupLogEcho()
    {
        echo(0, true);
        if (__temporary)
        {
            unsetenv(kStartupLogVariable);
            std::remove(__path.c_str());
        }
    }

    // Prints the lines added since the last call, indented to the depth; at the end also an
    // unfinished last line.
    void echo(int depth, bool final = false)
    {
        if (__path.empty())
            return;
        std::FILE* file = std::fopen(__path.c_str(), "r");
        if (file == nullptr)
            return;
        std::fseek(file, __offset, SEEK_SET);
        char chunk[4096];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0)
        {
            __pending.append(chunk, got);
            __offset += static_cast<long>(got);
        }
        std::fclose(file);
        size_t start = 0;
        for (size_t end; (end = __pending.find('\n', start)) != std::string::npos; start = end + 1)
            print(depth, __pending.substr(start, end - start));
        __pending.erase(0, start);
        if (final && !__pending.empty())
        {
            print(depth, __pending);
            __pending.clear();
        }
        std::fflush(stdout);
    }

private:
    static void print(int depth, const std::string& line)
    {
        std::printf("%*sStartupLog: %s\n", depth * 2, "", line.c_str());
    }

    std::string __path;
    bool __temporary = false;
    long __offset = 0;
    std::string __pending;
};

} // namespace

int main(int argc, char** argv)
{
    orv::host::HostOptions options;
    std::string wrong;
    switch (options.read(argc, argv, wrong))
    {
    case orv::host::HostOptions::Help:
        std::fputs(orv::host::HostOptions::help().c_str(), stdout);
        return 0;
    case orv::host::HostOptions::Wrong:
        std::fprintf(stderr, "orv-host: %s\n%sorv-host --help says what each option does.\n",
                     wrong.c_str(), orv::host::HostOptions::usage().c_str());
        return 2;
    case orv::host::HostOptions::Run:
        break;
    }
    const std::string& home = options.home;
    const std::string& pictures = options.pictures;

    // The plug-ins keep their preferences under this home (HOME + "/Library/Preferences").
    if (!home.empty())
    {
        std::error_code error;
        std::filesystem::create_directories(home, error);
        if (error)
        {
            std::fprintf(stderr, "orv-host: cannot make the home folder %s: %s\n", home.c_str(),
                         error.message().c_str());
            return 1;
        }
        setenv("HOME", home.c_str(), 1);
    }

    // The pictures go into the folder named, made when missing; a folder that cannot be made
    // ends the run before anything is shown, since nothing could be looked at afterwards.
    if (!pictures.empty())
    {
        std::error_code error;
        std::filesystem::create_directories(pictures, error);
        if (error || !std::filesystem::is_directory(pictures, error))
        {
            std::fprintf(stderr, "orv-host: cannot make the pictures folder %s: %s\n",
                         pictures.c_str(),
                         error ? error.message().c_str() : "a file is in the way");
            return 1;
        }
    }

    StartupLogEcho startupLog;
    orv::host::Host host;
    const int* version = options.hostVersion;
    if (version[0] >= 0)
        host.application().setVersion(version[0], version[1], version[2]);
    // The host's table of locales decides what a code is worth.
    if (!options.locale.empty() && !host.application().setLocale(options.locale))
    {
        std::fprintf(stderr,
                     "orv-host: the argument ('%s') for option '--locale' is invalid: not a "
                     "locale of the host\n%sorv-host --help says what each option does.\n",
                     options.locale.c_str(), orv::host::HostOptions::usage().c_str());
        return 2;
    }
    orv::host::Driver& driver = host.driver();
    size_t alertsShown = 0;
    driver.onMessage = [quiet = options.quiet, &startupLog, &host, &alertsShown](const orv::host::SentMessage& sent)
    {
        if (!quiet)
            std::printf("%*s%s <- (%s, %s)%s%s: %d\n", sent.depth * 2, "", sent.plugin.c_str(),
                        sent.caller.c_str(), sent.selector.c_str(), sent.detail.empty() ? "" : " ",
                        sent.detail.c_str(), static_cast<int>(sent.result));
        startupLog.echo(sent.depth + 1);
        // The alerts the plug-in showed while it handled the message.
        const std::vector<orv::host::Application::Alert>& alerts = host.application().alerts;
        for (; alertsShown < alerts.size(); ++alertsShown)
            std::printf("%*salert (%s): %s\n", (sent.depth + 1) * 2, "",
                        alerts[alertsShown].kind == orv::host::Application::Alert::Error
                            ? "error"
                            : "message",
                        alerts[alertsShown].text.c_str());
    };

    int failures = 0;
    for (const std::string& path : options.bundles)
    {
        std::string error;
        orv::host::PluginRecord* plugin = driver.load(path, &error);
        if (plugin == nullptr)
        {
            std::fprintf(stderr, "orv-host: %s\n", error.c_str());
            ++failures;
            continue;
        }
        // The bundle's own folder stands in for the application's plug-ins folder.
        const std::string& bundle = plugin->bundlePath();
        host.application().setFolder(1, bundle.substr(0, bundle.find_last_of('/') + 1));
    }
    startupLog.echo(0);
    if (host.plugins().size() == 0)
        return 1;

    PictureNames pictureNames;
    DialogAnswerer answerer(pictures, options.answerReturn, pictureNames);
    // The application's interface theme from the start, as a person who chose it would have.
    host.application().darkTheme = options.darkTheme;
    answerer.expect(256);

    driver.startApplication();
    if (!options.document.empty())
        driver.newDocument(options.document);
    for (const std::string& path : options.opens)
    {
        std::string error;
        if (driver.openDocument(path, &error) == nullptr)
        {
            std::fprintf(stderr, "orv-host: cannot open the document %s\n", error.c_str());
            ++failures;
        }
    }
    for (const std::string& path : options.opensThrough)
    {
        std::string error;
        if (driver.openThroughFormat(path, &error) == nullptr)
        {
            std::fprintf(stderr, "orv-host: cannot open %s: %s\n", path.c_str(), error.c_str());
            ++failures;
        }
    }
    driver.advance(options.ticks);
    for (const std::string& text : options.menus)
    {
        std::string error;
        orv::host::MenuItemRecord* item =
            host.menus().itemByPath(text, host.application().name, &error);
        if (item == nullptr)
        {
            std::fprintf(stderr, "orv-host: no menu item \"%s\": %s\n", text.c_str(),
                         error.c_str());
            ++failures;
            continue;
        }
        const SPErr chosen = driver.chooseMenuItem(item->handle());
        if (chosen == kNotFoundErr || chosen == kBadParameterErr)
        {
            std::fprintf(stderr, "orv-host: the menu item \"%s\" is %s\n",
                         host.menus().pathOf(item, host.application().name).c_str(),
                         chosen == kBadParameterErr ? "disabled" : "no plug-in's");
            ++failures;
        }
    }
    for (const std::string& name : options.effects)
    {
        orv::host::LiveEffectRecord* effect = host.liveEffects().byName(name);
        orv::host::Document* front = host.documents().frontmost();
        if (effect == nullptr || front == nullptr || front->currentLayer() == nullptr)
        {
            std::fprintf(stderr, "orv-host: no live effect \"%s\" or no document to apply it to\n",
                         name.c_str());
            ++failures;
            continue;
        }
        // Applying one may change the layer's art: the art is listed first.
        const std::vector<orv::host::ArtRecord*> art = front->currentLayer()->group->children;
        size_t applied = 0;
        for (orv::host::ArtRecord* piece : art)
            applied += driver.applyEffect(effect->handle(), piece->handle()) ? 1 : 0;
        std::printf("effect %s applied to %zu of %zu art\n", name.c_str(), applied, art.size());
    }
    // The tool steps, in the order given; a stroke needs a document (a new one is made).
    uint16_t modifiers = 0;
    for (const orv::host::HostOptions::ToolStep& step : options.toolSteps)
    {
        if (step.kind == orv::host::HostOptions::ToolStep::Select)
        {
            orv::host::ToolRecord* tool = host.tools().byTitle(step.title);
            if (tool == nullptr)
            {
                std::fprintf(stderr, "orv-host: no tool \"%s\"\n", step.title.c_str());
                ++failures;
                continue;
            }
            driver.selectTool(tool->handle());
        }
        else if (step.kind == orv::host::HostOptions::ToolStep::Modifiers)
            modifiers = step.modifiers;
        else
        {
            if (host.documents().frontmost() == nullptr)
                driver.newDocument("Untitled-1");
            driver.stroke(step.points, modifiers);
        }
    }
    if (options.annotate)
    {
        if (host.documents().frontmost() == nullptr)
            driver.newDocument("Untitled-1");
        driver.annotate();
        if (!pictures.empty())
        {
            const std::string path = pictures + "/annotations.png";
            if (driver.writeAnnotationPicture(path))
                std::printf("picture: %s\n", path.c_str());
            else
            {
                std::fprintf(stderr, "orv-host: cannot write %s\n", path.c_str());
                ++failures;
            }
        }
    }
    if (options.layers)
        for (size_t i = 0; i < host.documents().size(); ++i)
        {
            const orv::host::Document* open = host.documents().at(i);
            std::printf("layers of %s:\n", open->title().c_str());
            for (const orv::host::LayerRecord* layer : open->layers())
                printLayer(layer, 0);
        }
    if (!pictures.empty())
        for (orv::host::PanelRecord* panel : host.panels().panels())
        {
            if (options.showPanels && !panel->shown)
                driver.showPanel(panel->handle(), true);
            if (!panel->shown)
                continue;
            const std::string path =
                pictureNames.take(pictures, "panel-" + fileNamePart(panel->title));
            if (driver.writePanelPicture(panel->handle(), path))
                std::printf("picture: %s\n", path.c_str());
            else
            {
                std::fprintf(stderr, "orv-host: cannot write %s\n", path.c_str());
                ++failures;
            }
        }
    if (!options.save.empty())
    {
        std::string error;
        if (!driver.saveDocument(host.documents().frontmost(), options.save, &error))
        {
            std::fprintf(stderr, "orv-host: cannot save the document: %s\n", error.c_str());
            ++failures;
        }
    }
    if (!options.saveThrough.empty())
    {
        std::string error;
        if (!driver.saveThroughFormat(host.documents().frontmost(), options.saveThrough,
                                      &error))
        {
            std::fprintf(stderr, "orv-host: cannot save %s: %s\n", options.saveThrough.c_str(),
                         error.c_str());
            ++failures;
        }
    }
    driver.quitApplication();

    for (const orv::host::SuiteKey& key : host.suites().unreleased())
        std::fprintf(stderr, "orv-host: suite not released: %s %d\n", key.name.c_str(),
                     key.version);
    // Closing a bundle runs its static destructors, which may still write to the log.
    for (orv::host::PluginRecord* plugin : host.plugins().all())
        driver.unload(plugin);
    startupLog.echo(0, true);
    failures += answerer.failures();
    return failures == 0 ? 0 : 1;
}
