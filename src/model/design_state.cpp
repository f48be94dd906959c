#include "model/design_state.h"

#include "model/field_registry.h"

// Applying the defaults walks every element of every field; a copy of the
// result is a copy of some hundred kilobytes.
const DesignState& ConstructionDefaults()
{
    static const DesignState defaults = [] {
        DesignState state{DesignState::NoDefaults{}};
        FieldRegistry::Instance().ApplyDefaults(state, FieldReset::Construction);
        return state;
    }();
    return defaults;
}

DesignState::DesignState() : DesignState(ConstructionDefaults()) {}

void ResetDesignDefaults(DesignState& state)
{
    FieldRegistry::Instance().ApplyDefaults(state, FieldReset::NewPosition);
    state.Derived.PartResults = {};
}

void ResetDisplayDefaults(DesignState& state)
{
    FieldRegistry::Instance().ApplyDefaults(state, FieldReset::Display);
}
