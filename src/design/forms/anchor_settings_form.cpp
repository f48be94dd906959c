/*
 * Changes the checked or armed flags of several form controls together.
 */
#include "design/forms/anchor_settings_form.h"

void AnchorSettingsForm::SelectRadio(AnchorSettingsControl chosen, std::span<const AnchorSettingsControl> group)
{
    // If `chosen` is not in `group`, the whole group ends up unchecked.
    for (AnchorSettingsControl other : group)
        (*this)[other].Checked = other == chosen;
}

void AnchorSettingsForm::Disarm()
{
    for (FormControlState& control : Controls)
        control.Armed = false;
}
