// What the update client shows the person: its two offer dialogs and its message alerts. The
// client decides what is shown (the texts with their tokens replaced, the address of the
// version notes) and acts on the answer; a presenter only shows, modally, and reports the
// button chosen. The client starts with the shell's own dialogs (UpdateDialogs.h); tests
// give it a presenter of their own.
#pragma once

#include <cstdint>
#include <string>

namespace orv
{
namespace common
{

class UpdatePresenter
{
public:
    virtual ~UpdatePresenter();

    // Once, on the first check whose server key is verified, before its request is sent.
    virtual void buildDialogs() = 0;
    // The update dialog ("Download update", "Cancel") with the text and the version notes at
    // the address; answers 1 for the download, 2 for Cancel, 0 for anything else.
    virtual int32_t showUpdateDialog(const std::string& text, const std::string& notesURL) = 0;
    // The upgrade dialog ("Download upgrade", "Skip this version", "Remind me later");
    // answers 1 for the download, 2 for skipping, 0 for later or anything else.
    virtual int32_t showUpgradeDialog(const std::string& text, const std::string& notesURL) = 0;
    // An informational alert with one button.
    virtual void showMessage(const std::string& text) = 0;
};

// The shell's text of the key in the host's language, as it stands and with the plug-in's full
// name put in.
std::string __sharedText(const std::string& key);
std::string __updateText(const std::string& key);

} // namespace common
} // namespace orv
