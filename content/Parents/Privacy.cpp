/*
 * Keeps the keys of the privacy statements in one place, for the parents' guide and for the
 * consent dialog. WhatPlayingSends picks the one statement that depends on the build, and both use
 * it, so they agree on that point.
 */
#include "content/Parents/Privacy.h"

#include "content/Kit/Dialog.h"
#include "content/Kit/Texts.h"
#include "engine/Device/BuildConfig.h"
#include "game/Scenes/StartPlaying/HuaweiPrivacyPolicyDialogManager.h"

namespace Content {

using namespace Kit;

namespace {

std::string WhatPlayingSends() {
    return BuildConfig::Text("endpoints.platformServices").empty() ? "privacy.sent.nothing" : "privacy.sent.settings";
}

void BuildConsentDialog(SceneObject& root) {
    // Over whatever else the home screen has to say, as it must be answered first.
    const Dialog dialog(root, "consent.title", {.hue = Tone::Teal, .width = 1320, .layer = Layer::ParentGate});
    std::vector<std::string> statements = WhatIsStored();
    // Makes four statements, two on what is stored and two on what is sent. Those on mail and
    // links appear only in WhatIsSent.
    statements.insert(statements.end(), {WhatPlayingSends(), "privacy.sent.club"});
    for (const std::string& key : statements)
        Paragraph(dialog.body, key, Type::FromStart(Type::Small));
    // Closable is not called here, so these two answers are what the dialog offers.
    dialog.Answer<DialogResult_Cancel>({"close", "consent.refuse"}, Tone::Quiet)
        .Answer<DialogResult_OK>({"check", "consent.accept"}, Tone::Primary);
}

} // namespace

std::vector<std::string> WhatIsStored() {
    return {"privacy.stored.progress", "privacy.stored.log"};
}

std::vector<std::string> WhatIsSent() {
    return {WhatPlayingSends(), "privacy.sent.club", "privacy.sent.mail", "privacy.sent.links"};
}

void AddConsentQuestion(SceneObject& scene) {
    using Vastrum::Zephrane::Scenes::StartPlaying::HuaweiPrivacyPolicyDialogManager;
    scene.AddChild("Consent").Add<HuaweiPrivacyPolicyDialogManager>().dialogTemplate =
        Template("ConsentDialog", BuildConsentDialog);
}

} // namespace Content
