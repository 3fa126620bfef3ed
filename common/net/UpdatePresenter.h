// What the update client shows the person: its two offer dialogs and its message alerts. The
// client decides what is shown (the texts with their tokens replaced, the address of the
// version notes) and acts on the answer; a presenter only shows, modally, and reports the
// button chosen. The dialogs of the shell implement it; until a presenter is given to the
// client, nothing can be shown, every offer counts as declined and messages go unseen.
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

} // namespace common
} // namespace orv
