/*
 * Gives names to the language tags of locales, so that code can refer to a locale without spelling
 * out its tag. As the constants are inline, all sources that include them share one object for
 * each name.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/Localization/Locale.h"

namespace Ondrel::Core::Localization::LocaleIdentifiers {

inline const LocaleIdentifier AustralianEnglish{"en-AU"};
inline const LocaleIdentifier BritishEnglish{"en-GB"};
inline const LocaleIdentifier English{"en"};
// The tags begin with a language code, which can differ from the country's: Korean is `ko`, not
// `kr`, and Czech is `cs`, not `cz`.
inline const LocaleIdentifier Korean{"ko"};
inline const LocaleIdentifier German{"de"};
inline const LocaleIdentifier Japanese{"ja"};
inline const LocaleIdentifier Dutch{"nl"};
inline const LocaleIdentifier Russian{"ru"};
inline const LocaleIdentifier French{"fr"};
inline const LocaleIdentifier Hungarian{"hu"};
inline const LocaleIdentifier Turkish{"tr"};
inline const LocaleIdentifier Norwegian{"no"};
inline const LocaleIdentifier Indonesian{"id"};
inline const LocaleIdentifier Vietnamese{"vi"};
inline const LocaleIdentifier Romanian{"ro"};
inline const LocaleIdentifier Danish{"da"};
inline const LocaleIdentifier Thai{"th"};
inline const LocaleIdentifier IrelandEnglish{"en-IE"};
inline const LocaleIdentifier Italian{"it"};
inline const LocaleIdentifier Spanish{"es"};
inline const LocaleIdentifier Czech{"cs"};
inline const LocaleIdentifier Polish{"pl"};
inline const LocaleIdentifier Portuguese{"pt"};
inline const LocaleIdentifier Swedish{"sv"};
// The Chinese tags name a script, not a region, so their text differs from that of tags such as
// `zh-CN` or `zh-TW`.
inline const LocaleIdentifier ChineseSimplified{"zh-Hans"};
inline const LocaleIdentifier ChineseTraditional{"zh-Hant"};

} // namespace Ondrel::Core::Localization::LocaleIdentifiers
