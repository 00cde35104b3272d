#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Controls/Button.h"

namespace Vastrum::Zephrane::Scenes::ParentsSection {

/// Opens an e-mail to the makers on every click.
class ContactUsButton final : public Ondrel::Core::ReactiveBaseComponent {
public:
    static constexpr const char* GeneralSubject = "Ondrel Grumkin Math request";

    Ref<Engine::UI::Button> button;

    /// The install identifier follows the subject, in square brackets.
    static void SendContactUsEmail(const std::string& emailSubject);

    /// Hands a "mailto:" link to the device. The address goes into it as it stands.
    static void SendEmail(const std::string& email, const std::string& subject, const std::string& body);

    /// Writes every byte that could mean something in a link as "%xx".
    static std::string EscapeUrl(std::string_view url);

private:
    Task<> OnActivate() override;
};

/// The same with a subject in the player's language, once a dialog has been answered with OK.
class ContactUsWithDialogButton final : public Ondrel::Core::ReactiveBaseComponent {
public:
    Ref<Engine::UI::Button> button;
    LocalizedString localizedEmailSubject;
    Template contactUsDialog;

    /// If it is set, this gate comes before the dialog.
    Template parentGateTemplate;
    std::string parentGateContext;

private:
    Task<> OnActivate() override;
    Task<> SendContactUsEmail() const;
};

} // namespace Vastrum::Zephrane::Scenes::ParentsSection
