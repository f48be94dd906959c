#pragma once

#include "model/message_catalogue.h"

#include <QString>

#include <vector>

// One slot of the catalogue with its texts. Capacity is the buffer size the
// text must fit (at most Capacity - 1 characters); 0 for free-length strings.
struct CatalogueSlot {
    const char* name;
    QString MessageCatalogue::*member;
    int capacity;
    const char16_t* german;
    const char16_t* english;
};

// Every slot in catalogue order.
const std::vector<CatalogueSlot>& CatalogueSlots();

// The slot of that name, or nullptr.
const CatalogueSlot* FindCatalogueSlot(const QString& name);

// Writes every slot in the language given (1 German, 2 English), in
// catalogue order. Any other language leaves the catalogue as it is and
// returns false.
bool FillMessageCatalogue(MessageCatalogue& catalogue, int language);
