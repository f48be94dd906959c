#pragma once

#include "report/layout_toolkit.h"

#include <QDate>

#include <memory>

struct DesignState;
struct ProgramConstants;
class MakerContact;
class ReportPicture;

// The page head and footer of the current position: the project lines,
// position name and quantity, `today` in the system's short date format,
// the program version, the maker's contact line and logo in the language
// of the state, frame lines as the state's report-graphics switch says.
// Every text is taken literally.
PageHeadTexts MakePageHeadTexts(const DesignState& state, const ProgramConstants& constants, const MakerContact& maker,
                                const QDate& today);

// The maker's logo of the report in a language (1 German, else English),
// from the resource folder ("pictures/report_logo_de.png", "..._en.png");
// none when the file is missing or unreadable.
std::shared_ptr<const ReportPicture> LoadReportLogo(int language);
