#pragma once

#include "base/result.h"
#include "model/design_context.h"
#include "settings/article_prefixes.h"
#include "texts/text_resources.h"

#include <memory>

// What the program reads once at start and shares with every position: the
// design context (tables, message catalogue, constants) and the text files
// of the windows, and the article-number prefixes of the session.
struct ProgramResources {
    std::unique_ptr<DesignContext> Context;
    TextResources Texts;
    ArticlePrefixes Articles;
    QString ResourceFolder;  // documents and pictures the program ships
};

// Reads the tables and texts of a resource folder (the installed one
// unless given); the first missing or damaged file is the error.
Expected<ProgramResources> LoadProgramResources(const QString& resourceFolder = QString());
