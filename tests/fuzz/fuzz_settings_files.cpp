// Fuzz target: the settings files (last state and user defaults), which a
// user may edit or carry between machines. Whatever a reader takes, the
// writer writes so that a second read gives the same fields.

#include "base/ini_file.h"
#include "base/text_codec.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "storage/session_settings.h"
#include "storage/settings_file_keys.h"
#include "storage/user_defaults.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

const QString kVersion = QStringLiteral("3.31.06");

void ExpectSameFields(const DesignState& a, const DesignState& b, const std::vector<SettingsKey>& keys)
{
    for (const SettingsKey& k : keys) {
        if (k.Field != nullptr &&
            FieldText(a, QString::fromLatin1(k.Field)) != FieldText(b, QString::fromLatin1(k.Field)))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    IniFile ini;
    ini.LoadFromText(DecodeCp1252(bytes));

    auto state = std::make_unique<DesignState>();
    (void)ApplyUserDefaults(*state, ini, kVersion);
    (void)ApplySessionSettings(*state, ini, size % 2 == 1);

    IniFile session;
    WriteSessionSections(*state, session);
    auto again = std::make_unique<DesignState>(*state);
    (void)ApplySessionSettings(*again, session, false);
    ExpectSameFields(*state, *again, SessionSettingsKeys());

    IniFile defaults;
    WriteUserDefaultsSections(*state, defaults, kVersion);
    auto third = std::make_unique<DesignState>(*state);
    (void)ApplyUserDefaults(*third, defaults, kVersion);
    ExpectSameFields(*state, *third, UserDefaultsKeys());
    return 0;
}
