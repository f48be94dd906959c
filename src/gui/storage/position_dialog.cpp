#include "gui/storage/position_dialog.h"

#include "base/prompts.h"
#include "storage/file_names.h"
#include "document/position_document.h"
#include "texts/input_texts.h"
#include "model/design_context.h"
#include "storage/forms/position_dialogs.h"
#include "texts/composed_texts.h"
#include "texts/message_boxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

namespace {

const char* const kPromptProperty = "EnterPositionText";
const char* const kQuestionProperty = "PositionExistsText";

// A typed or pasted "\" is dropped: it would separate folders in the
// position file's path.
class NoBackslashValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        const QString before = input.left(pos);
        pos -= int(before.count(QLatin1Char('\\')));
        input.remove(QLatin1Char('\\'));
        return Acceptable;
    }
};

QPushButton* DialogButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setMinimumWidth(96);
    QFont bold = b->font();
    bold.setBold(true);
    b->setFont(bold);
    return b;
}

}  // namespace

PositionDialog::PositionDialog(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
               PositionDialogActions actions, QWidget* parent)
    : VrkDialog(parent), document_(document), context_(context), prompts_(std::move(prompts)),
      actions_(std::move(actions))
{
    setObjectName(QStringLiteral("Form7"));
    setProperty(kPromptProperty, QStringLiteral("Positionsbezeichnung und Stückzahl eingeben!"));
    setProperty(kQuestionProperty, QStringLiteral("Diese Position ist vorhanden! Überschreiben?"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 14, 16, 14);
    outer->setSpacing(12);

    prompt_ = NamedLabel(QStringLiteral("Label1"), PromptText(), this);
    outer->addWidget(prompt_);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->addWidget(NamedLabel(QStringLiteral("Label2"), QStringLiteral("Position:"), this), 0, 0);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Edit1"));
    name_->setMaxLength(kMaxPositionNameLength);
    name_->setValidator(new NoBackslashValidator(name_));
    grid->addWidget(name_, 0, 1, 1, 2);
    grid->addWidget(NamedLabel(QStringLiteral("Label3"), QStringLiteral("Stückzahl:"), this), 1, 0);
    pieces_ = new QLineEdit(this);
    pieces_->setObjectName(QStringLiteral("Edit2"));
    pieces_->setMaxLength(3);
    pieces_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pieces_->setFixedWidth(pieces_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    auto* piecesRow = new QHBoxLayout;
    piecesRow->setSpacing(6);
    piecesRow->addWidget(pieces_);
    piecesRow->addWidget(NamedLabel(QStringLiteral("Label4"), QString(), this));
    piecesRow->addStretch(1);
    grid->addLayout(piecesRow, 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    outer->addStretch(1);

    // Both pairs sit in the same place; the second one answers the
    // overwrite question.
    ok_ = DialogButton(QStringLiteral("BitBtn1"), QStringLiteral("OK"), this);
    cancel_ = DialogButton(QStringLiteral("BitBtn2"), QStringLiteral("Abbruch"), this);
    overwrite_ = DialogButton(QStringLiteral("BitBtn3"), QStringLiteral("OK"), this);
    keep_ = DialogButton(QStringLiteral("BitBtn4"), QStringLiteral("Abbruch"), this);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    for (QPushButton* b : {ok_, cancel_, overwrite_, keep_})
        buttons->addWidget(b);
    outer->addLayout(buttons);
    setMinimumWidth(300);

    connect(name_, &QLineEdit::textEdited, this, &PositionDialog::NameEdited);
    connect(pieces_, &QLineEdit::editingFinished, this, [this] {
        if (Activated() && isVisible())
            TakePieces();
    });
    connect(ok_, &QPushButton::clicked, this, &PositionDialog::Ok);
    connect(cancel_, &QPushButton::clicked, this, [this] { Close(0); });
    connect(overwrite_, &QPushButton::clicked, this, [this] { Close(1); });
    connect(keep_, &QPushButton::clicked, this, [this] { Close(0); });
    ShowPrompt(false);
}

QString PositionDialog::PromptText() const
{
    return property(kPromptProperty).toString();
}

QString PositionDialog::OverwriteQuestion() const
{
    return property(kQuestionProperty).toString();
}

bool PositionDialog::AskingOverwrite() const
{
    return !overwrite_->isHidden();
}

int PositionDialog::Run(int argFlag, int argIndex)
{
    DialogMode = argFlag;
    DialogSubMode = argIndex;
    Accepted = 0;
    exec();
    FinishClose();
    return Accepted;
}

void PositionDialog::FillControls()
{
    const DesignState& state = document_.State();
    setWindowTitle(PositionDialogCaption(state.Input, context_.Messages));
    // Room for the longer of prompt and question, so the dialog keeps its
    // size when the question is asked.
    const QFontMetrics metrics(prompt_->font());
    prompt_->setMinimumWidth(
        std::max(metrics.horizontalAdvance(PromptText()), metrics.horizontalAdvance(OverwriteQuestion())));
    ShowPrompt(false);
    name_->setText(state.Input.PositionName[0]);
    enteredName_ = name_->text();
    pieces_->setText(QString::number(state.Input.PositionQuantity));
    name_->setFocus();
    name_->selectAll();
}

void PositionDialog::ShowPrompt(bool overwrite)
{
    prompt_->setText(overwrite ? OverwriteQuestion() : PromptText());
    QPalette p = prompt_->palette();
    p.setColor(QPalette::WindowText, overwrite ? QColor(Qt::red) : QColor(Qt::black));
    prompt_->setPalette(p);
    name_->setEnabled(!overwrite);
    pieces_->setEnabled(!overwrite);
    ok_->setVisible(!overwrite);
    cancel_->setVisible(!overwrite);
    overwrite_->setVisible(overwrite);
    keep_->setVisible(overwrite);
    if (overwrite)
        keep_->setFocus();
}

void PositionDialog::NameEdited(const QString& text)
{
    enteredName_ = text;
    if (CheckFileName(text, prompts_(), InputTextsFor(document_.State().View.LanguageFlag)))
        name_->setFocus();
}

void PositionDialog::TakePieces()
{
    Pieces =
        TakePositionPieces(pieces_->text(), Pieces, prompts_(), InputTextsFor(document_.State().View.LanguageFlag));
    pieces_->setText(QString::number(Pieces));
}

void PositionDialog::Ok()
{
    Accepted = 1;
    TakePieces();
    Prompts& prompts = prompts_();
    const MessageCatalogue& messages = context_.Messages;
    // A refused name never reaches the table or a file name.
    if (!AcceptPositionName(enteredName_, prompts, InputTextsFor(document_.State().View.LanguageFlag), messages)) {
        Accepted = 0;
        name_->setFocus();
        name_->selectAll();
        return;
    }
    const Expected<int> rows = ExistingPositionRows(document_.State().View.ProjectFilePath, enteredName_);
    if (!rows) {
        Accepted = 0;
        ShowErrorBox(prompts, messages, rows.error().ToString());
        return;
    }
    if (*rows == 0)
        Close(1);
    else
        ShowPrompt(true);
}

void PositionDialog::reject()
{
    Close(0);
}

void PositionDialog::Close(int accepted)
{
    Accepted = accepted;
    done(accepted == 1 ? QDialog::Accepted : QDialog::Rejected);
}

void PositionDialog::FinishClose()
{
    const bool accepted = Accepted == 1;
    const bool newPosition = accepted && DialogSubMode != 0;
    const bool backToInput = accepted && DialogSubMode == 2;
    if (accepted) {
        // Name, pieces, the copy and a new panel from the input view are one
        // step of the undo ring.
        DesignState edited = document_.State();
        TakePositionEntry(edited, enteredName_, Pieces);
        if (DialogMode == 2 && DialogSubMode == 0)
            SavePositionCopy(edited, context_, prompts_());
        if (newPosition && !backToInput)
            StartNewPosition(edited);
        document_.Commit(edited);
        if (actions_.SetMainCaption)
            actions_.SetMainCaption(MainWindowCaption(document_.State().Input, context_.Messages));
    }
    if (backToInput) {
        // The result view is left with the current panel, then the new one
        // starts.
        if (actions_.BackToInput)
            actions_.BackToInput();
        document_.ApplyInput([](DesignState& s) { StartNewPosition(s); });
    }
    if (newPosition && actions_.AfterNewPosition)
        actions_.AfterNewPosition();
    if (DialogMode == 1) {
        document_.ApplyView([](DesignState& s) { s.View.ShowDimensionEdits = 1; });
        if (actions_.AfterInputViewClose)
            actions_.AfterInputViewClose();
    }
}
