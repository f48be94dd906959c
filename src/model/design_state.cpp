#include "model/design_state.h"

#include "model/field_registry.h"

DesignState::DesignState()
{
    FieldRegistry::Instance().ApplyDefaults(*this, FieldReset::Construction);
}

void ResetDesignDefaults(DesignState& state)
{
    FieldRegistry::Instance().ApplyDefaults(state, FieldReset::NewPosition);
}

void ResetDisplayDefaults(DesignState& state)
{
    FieldRegistry::Instance().ApplyDefaults(state, FieldReset::Display);
}
