#include "design/forms/anchor_settings_form.h"

void AnchorSettingsForm::SelectRadio(const QString& name, const QStringList& group)
{
    for (const QString& other : group)
        Controls[other].Checked = other == name;
}
