/*
 * Turns a click into an e-mail draft by handing the device a "mailto:" link. Both buttons
 * subscribe to their clicks on activation and end in the same static path, which reports the
 * contact to analytics, adds the install identifier to the subject and escapes the text. The
 * second button first awaits a parent gate, if it has one, and then a dialog, and goes no further
 * once either is not passed.
 */
#include "game/Scenes/ContactUs/ContactUsButton.h"

#include "core/Hosting/GameHost.h"
#include "engine/Device/BuildConfig.h"
#include "engine/Device/Device.h"
#include "game/App/Analytics/GameAnalytics.h"
#include "game/App/UI/Dialogs/ModalDialogManager.h"
#include "game/App/UI/ParentGate/ParentGateScenesGuard.h"

#include <fmt/core.h>

namespace Vastrum::Zephrane::Scenes::ParentsSection {

using Vastrum::App::UI::ModalDialogManager;
using Vastrum::App::UI::DialogResultExtensions::IsOk;
using Zephrane::App::UI::ParentGateScenesGuard;

namespace {

// Bytes outside printable ASCII count too, so a UTF-8 character of several bytes gives several
// escapes: "é" becomes "%c3%a9". The percent sign is in the set, so text that is already escaped
// would be escaped again.
bool NeedsEscaping(char character) {
    constexpr std::string_view Reserved = R"( !"#$%&'+,/:;<=>?@[\]^`{|})";
    const auto byte = static_cast<unsigned char>(character);
    return byte < ' ' || byte > '~' || Reserved.find(character) != std::string_view::npos;
}

} // namespace

void ContactUsButton::SendContactUsEmail(const std::string& emailSubject) {
    Zephrane::App::WorkflowAnalytics::ContactUs(Ondrel::Core::Analytics::AnalyticsGameHostExtensions::Analytics());
    const std::string installId = Ondrel::Core::GameHost::Instance().GetApplicationInfo().installId.ToString();
    SendEmail(BuildConfig::Text("contactAddress"), fmt::format("{} [{}]", emailSubject, installId), "");
}

void ContactUsButton::SendEmail(const std::string& email, const std::string& subject, const std::string& body) {
    // Subject and body must be escaped, or an "&" in them would end the field early. "Help [7]"
    // goes out as "Help%20%5b7%5d".
    Device::Current().OpenUrl(fmt::format("mailto:{}?subject={}&body={}", email, EscapeUrl(subject), EscapeUrl(body)));
}

std::string ContactUsButton::EscapeUrl(std::string_view url) {
    std::string escaped;
    for (const char character : url) {
        if (NeedsEscaping(character))
            escaped += fmt::format("%{:02x}", static_cast<unsigned char>(character));
        else
            escaped += character;
    }
    return escaped;
}

Task<> ContactUsButton::OnActivate() {
    Subscriptions().Add(button->OnClick([] { SendContactUsEmail(GeneralSubject); }));
    return Task<>::Completed();
}

Task<> ContactUsWithDialogButton::OnActivate() {
    Subscriptions().Add(button->OnClick([this] { SendContactUsEmail().Forget(); }));
    return Task<>::Completed();
}

Task<> ContactUsWithDialogButton::SendContactUsEmail() const {
    // An unset gate template skips the gate, not the dialog.
    if (parentGateTemplate &&
        !co_await ParentGateScenesGuard::CreateAndChallengeUserOnce(parentGateTemplate, parentGateContext))
        co_return;
    if (IsOk(co_await ModalDialogManager::ShowModal(contactUsDialog)))
        ContactUsButton::SendContactUsEmail(localizedEmailSubject.Text());
}

} // namespace Vastrum::Zephrane::Scenes::ParentsSection
