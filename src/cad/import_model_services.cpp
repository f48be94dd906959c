#include "cad/import_model_services.h"

void ResetImportModel(ImportModel& model)
{
    (void)model;
}

void BuildImportModel(const PositionInput& input, DerivedData& derived)
{
    (void)input;
    (void)derived;
}
