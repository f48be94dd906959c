#pragma once

// Fields of the design state that belong to the texts: the message catalogue.
struct TextFields {
};
