#pragma once

#include "base/result.h"
#include "texts/maker_contact.h"
#include "texts/window_texts.h"

// The text files the windows read: their German and English texts and the
// maker's contact data. Read once at start from the resource folder.
struct TextResources {
    WindowTextTable WindowTexts;
    MakerContact Maker;
};

// "texts" in the resource folder.
QString TextResourceFolder();

// Reads "window_texts.tsv" and "maker_contact.tsv" of the folder; the
// first missing or damaged file is the error.
Expected<TextResources> LoadTextResources(const QString& folder = TextResourceFolder());
