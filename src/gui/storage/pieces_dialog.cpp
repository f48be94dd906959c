/*
 * Corrects the pieces of one position through a name field, a pieces field and OK. FillControls
 * starts with the current position; leaving the name field looks the name up and sets TypedName,
 * PositionFound and, on a hit, Pieces, while leaving the pieces field takes the typed count into
 * Pieces. OK brings both up to date, writes the count to the project file and then, for the
 * current position, to the document. The write goes by TypedName and Pieces, not by the fields, so
 * the two handlers must have run before it.
 */
#include "gui/storage/pieces_dialog.h"

#include "base/prompts.h"
#include "document/position_document.h"
#include "document/undo_steps.h"
#include "gui/common/control_names.h"
#include "model/design_context.h"
#include "storage/forms/pieces_correction_form.h"
#include "storage/forms/position_dialogs.h"
#include "texts/composed_texts.h"
#include "texts/input_texts.h"
#include "texts/message_boxes.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto kNames = ControlNames<PiecesControl>({
    {PiecesControl::Window, "Form15"},
    {PiecesControl::PromptLabel, "Label1"},
    {PiecesControl::NameLabel, "Label2"},
    {PiecesControl::NameEdit, "Edit1"},
    {PiecesControl::PiecesLabel, "Label3"},
    {PiecesControl::PiecesEdit, "Edit2"},
    {PiecesControl::UnitLabel, "Label4"},
    {PiecesControl::OkButton, "BitBtn1"},
    {PiecesControl::CancelButton, "BitBtn2"},
});
// Stops the build when the rows above leave the order of PiecesControl.
static_assert(kNames.FollowsEnumOrder());

}  // namespace

PiecesDialog::PiecesDialog(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
                           QWidget* parent)
    : VrkDialog(parent), document_(document), context_(context), prompts_(std::move(prompts))
{
    kNames.Named(this, PiecesControl::Window);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 14, 16, 14);
    outer->setSpacing(10);
    QFont bold = font();
    bold.setBold(true);

    promptLabel_ =
        kNames.Named(new QLabel(QStringLiteral("Neue Positionsstückzahl eingeben!"), this), PiecesControl::PromptLabel);
    promptLabel_->setFont(bold);
    promptLabel_->setMinimumWidth(280);
    outer->addWidget(promptLabel_);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    auto* nameLabel = kNames.Named(new QLabel(QStringLiteral("Position:"), this), PiecesControl::NameLabel);
    nameEdit_ = kNames.Named(new QLineEdit(this), PiecesControl::NameEdit);
    nameEdit_->setMaxLength(40);
    auto* piecesLabel = kNames.Named(new QLabel(QStringLiteral("Stückzahl:"), this), PiecesControl::PiecesLabel);
    piecesEdit_ = kNames.Named(new QLineEdit(this), PiecesControl::PiecesEdit);
    // Three characters keep the typed count at 999 or below.
    piecesEdit_->setMaxLength(3);
    piecesEdit_->setFixedWidth(60);
    auto* unitLabel = kNames.Named(new QLabel(QStringLiteral("Stück"), this), PiecesControl::UnitLabel);
    for (QLabel* l : {nameLabel, piecesLabel, unitLabel})
        l->setFont(bold);
    fields->addWidget(nameLabel, 0, 0);
    fields->addWidget(nameEdit_, 0, 1, 1, 2);
    fields->addWidget(piecesLabel, 1, 0);
    fields->addWidget(piecesEdit_, 1, 1);
    fields->addWidget(unitLabel, 1, 2);
    fields->setColumnStretch(2, 1);
    outer->addLayout(fields);

    okButton_ = kNames.Named(new QPushButton(QStringLiteral("OK"), this), PiecesControl::OkButton);
    cancelButton_ = kNames.Named(new QPushButton(QStringLiteral("Abbruch"), this), PiecesControl::CancelButton);
    outer->addLayout(DialogButtonRow({okButton_, cancelButton_}));

    nameEdit_->installEventFilter(this);
    piecesEdit_->installEventFilter(this);
    connect(okButton_, &QPushButton::clicked, this, &PiecesDialog::TakeOk);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// Turns the loss of focus into NameLeft or PiecesLeft and passes the event on, as the line edit
// still has to handle it. FocusOut also comes when the window is deactivated, so both handlers can
// run several times on the same text.
bool PiecesDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && Activated()) {
        if (watched == nameEdit_)
            NameLeft();
        else if (watched == piecesEdit_)
            PiecesLeft();
    }
    return VrkDialog::eventFilter(watched, event);
}

void PiecesDialog::FillControls()
{
    const DesignState& state = document_.State();
    ShowFittedCaption(PositionDialogCaption(state.Input, context_.Messages), 300);
    ShowPrompt(state.View.LanguageFlag == 1 ? QStringLiteral("Neue Positionsstückzahl eingeben!")
                                            : QStringLiteral("Enter new quantity!"),
               false);
    nameEdit_->setText(state.Input.PositionName[0]);
    piecesEdit_->setText(QString::number(state.Input.PositionQuantity));
    nameEdit_->setFocus();
    // With the whole name selected, the first key typed replaces it.
    nameEdit_->selectAll();
}

void PiecesDialog::ShowPrompt(const QString& text, bool error)
{
    promptLabel_->setText(text);
    QPalette palette = promptLabel_->palette();
    // Both colours are set explicitly, so a red error prompt turns black again with the next plain
    // one.
    palette.setColor(QPalette::WindowText, error ? Qt::red : Qt::black);
    promptLabel_->setPalette(palette);
}

void PiecesDialog::NameLeft()
{
    // Kept before the look-up, so that TakeOk can tell by comparison whether the name was changed
    // since.
    TypedName = nameEdit_->text();
    const int language = document_.State().View.LanguageFlag;
    // Two layers of result: an error means the look-up itself failed, an empty optional that the
    // project has no such position. Both leave Pieces and its field as they were.
    const Expected<std::optional<int>> found = LookUpPositionPieces(document_.State().View.ProjectFilePath, TypedName);
    if (!found) {
        PositionFound = 0;
        ShowErrorBox(prompts_(), context_.Messages, found.error().ToString());
        return;
    }
    if (found->has_value()) {
        PositionFound = 1;
        ShowPrompt(PiecesPromptText(language), false);
        Pieces = **found;
        piecesEdit_->setText(QString::number(Pieces));
    } else {
        PositionFound = 0;
        ShowPrompt(PiecesPositionNotFoundText(TypedName, language), true);
    }
}

void PiecesDialog::PiecesLeft()
{
    // The count held so far goes in with the text, and the field is rewritten to show the count
    // that was taken.
    Pieces =
        TakePositionPieces(piecesEdit_->text(), Pieces, prompts_(), InputTextsFor(document_.State().View.LanguageFlag));
    piecesEdit_->setText(QString::number(Pieces));
}

void PiecesDialog::TakeOk()
{
    // A name typed but not yet looked up is looked up now; the pieces
    // count as they stand in their field, not as the look-up fills it.
    if (nameEdit_->text() != TypedName) {
        // With 5 typed and 12 stored for the new name, NameLeft puts 12 into Pieces and the field;
        // the field gets its 5 back, and PiecesLeft then takes that.
        const QString typedPieces = piecesEdit_->text();
        NameLeft();
        piecesEdit_->setText(typedPieces);
    }
    PiecesLeft();
    // Without a position found there are no rows to write to, so the dialog just closes.
    if (PositionFound != 1) {
        accept();
        return;
    }
    // The file is written before the document: if that fails, the dialog stays open and the state
    // is unchanged.
    const Expected<int> written = CorrectPositionPieces(document_.State().View.ProjectFilePath, TypedName, Pieces);
    if (!written) {
        ShowErrorBox(prompts_(), context_.Messages, written.error().ToString());
        return;
    }
    if (NamesCurrentPosition(document_.State(), TypedName)) {
        // A local copy lets the step carry the number itself instead of a pointer to the dialog.
        const int pieces = Pieces;
        document_.ApplyInput(StepName(UndoStep::ChangePieces),
                             [pieces](DesignState& s) { s.Input.PositionQuantity = pieces; });
    }
    accept();
}
