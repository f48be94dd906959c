#pragma once

// Fields of the design state that hold the constant design tables.
struct TableFields {
};
