/*
 * Collects what the page head and footer show from the design state, the program constants and the
 * maker's contact values. The language is settled first, as the footer line and the logo are
 * chosen by it.
 */
#include "report/page_head_texts.h"

#include "base/paths.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "texts/maker_contact.h"

#include <QImage>
#include <QLocale>

PageHeadTexts MakePageHeadTexts(const DesignState& state, const ProgramConstants& constants, const MakerContact& maker,
                                const QDate& today)
{
    PageHeadTexts head;
    // Every flag but 1 becomes 2, so later code needs only the test for 1.
    head.Language = state.View.LanguageFlag == 1 ? 1 : 2;
    head.Graphics = state.View.ReportGraphics == 1;
    const auto& header = state.Input.ProjectHeader;  // number, building project, note, office, editor
    head.ProjectNumber = header[0];
    head.BuildingProject = header[1];
    head.Note = header[2];
    head.Office = header[3];
    head.Editor = header[4];
    head.PositionName = state.Input.PositionName[0];
    head.Quantity = state.Input.PositionQuantity;
    // Written in the system's short format, whatever the report's language.
    head.Date = QLocale::system().toString(today, QLocale::ShortFormat);
    head.VersionText = constants.VersionText;
    head.FooterLine =
        maker.Value(head.Language == 1 ? QStringLiteral("ReportFooterDe") : QStringLiteral("ReportFooterEn"));
    head.Logo = LoadReportLogo(head.Language);
    head.MakerCompany = maker.Value(QStringLiteral("MakerCompany"));
    head.ApprovalNumberKrt = maker.Value(QStringLiteral("ApprovalNumberKrt"));
    head.ApprovalNumberBqWy = maker.Value(QStringLiteral("ApprovalNumberBqWy"));
    head.CitedAuthor = maker.Value(QStringLiteral("ReportCitedAuthor"));
    return head;
}

std::shared_ptr<const ReportPicture> LoadReportLogo(int language)
{
    const QString name =
        language == 1 ? QStringLiteral("pictures/report_logo_de.png") : QStringLiteral("pictures/report_logo_en.png");
    QImage image(Paths::ResourceFile(name));
    // An image that cannot be loaded gives a null logo rather than a failure; the head then
    // carries no picture data.
    if (image.isNull())
        return nullptr;
    return std::make_shared<RasterPicture>(image, name);
}
