#pragma once

#include "texts/message_catalogue.h"

// Fields of the design state that belong to the texts: the message catalogue.
struct TextFields {
    MessageCatalogue Messages;
};
