// The shell's own presenter of the update client: the two offer dialogs and the message alert
// a person sees. Both dialogs are 500 by 500 with OK and Cancel in their button band: the
// update dialog ("Download update", "Cancel") and the upgrade dialog ("Download upgrade",
// "Skip this version" and, at the band's left, "Remind me later"). Each holds a label with the
// offer's text over a web view with the version notes. They are built once, with the label's
// height fixed by the untouched template text, and reused for every offer of the process.
#pragma once

#include "common/net/UpdatePresenter.h"
#include "core/controls/Label.h"
#include "core/controls/WebView.h"
#include "core/ui/ModalDialog.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace common
{

class __UpdateDialogs : public UpdatePresenter
{
public:
    __UpdateDialogs();
    // Ends both dialogs.
    ~__UpdateDialogs() override;

    void buildDialogs() override;
    int32_t showUpdateDialog(const std::string& text, const std::string& notesURL) override;
    int32_t showUpgradeDialog(const std::string& text, const std::string& notesURL) override;
    void showMessage(const std::string& text) override;

    // One offer dialog with the widgets an offer fills (empty handles before buildDialogs).
    struct Offer
    {
        orv::core::ModalDialog dialog;
        orv::core::Label label;
        orv::core::WebView notes;
    };
    const Offer& __updateOffer() const { return __update; }
    const Offer& __upgradeOffer() const { return __upgrade; }

private:
    // Lays out one dialog: the titles are keys of the shell's table; the template text sets the
    // label's height; with a remind-later button, the notes end above it.
    void __build(Offer& offer, const char* titleKey, const char* okKey, const char* cancelKey,
                 const std::string& templateText, bool remindLater);
    int32_t __show(Offer& offer, const std::string& text, const std::string& notesURL);
    // "Remind me later": the upgrade dialog closes with no standard button chosen.
    void __remindLaterCB();

    bool __built;
    Offer __update;
    Offer __upgrade;
};

} // namespace common
} // namespace orv
