/*
 * Lets the user edit a copy of the main window's header tag lines in a list, one line at a time,
 * and hands the list back only on OK. Selecting a line puts its value into the edit field and
 * switches the buttons into editing mode through setEditing; Apply, Undo, Delete and Return end
 * that mode again. Selection changes made by the code run with the list's signals blocked, so only
 * a real selection reaches lstTags_Click. cmdOK_Click writes the lines, the result and the player
 * names back through EditHost and the main board, then closes the window, which deletes itself.
 */
#include "frm_tag_editor.h"
#include "edit_host.h"
#include "tag_lines.h"
#include "viewer/database/pgn_tag.h"

#include "platform/prompts.h"
#include "viewer/board/board_proxy.h"
#include "viewer/database/viewer_state.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString NothingSelected = QStringLiteral("Nothing Selected");
// cmdDelete_Click compares the label against this prefix plus a line to tell whether that line is
// the one being edited.
const QString EditingPrefix = QStringLiteral("Editing: ");

} // namespace

FrmTagEditor::FrmTagEditor(EditHost &host, const platform::Services &services, QWidget *parent)
    : QWidget(parent, Qt::Window), m_host(host), m_services(services)
{
    setObjectName(QStringLiteral("frmTagEditor"));
    setWindowTitle(QStringLiteral("Tag Editor"));
    // Closing, by OK or Cancel, destroys the window, so edits not handed over by OK go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    reload();
}

void FrmTagEditor::reload()
{
    // Drops any edit in progress first; the list is then cleared with its signals blocked so
    // removing the selected row does not run lstTags_Click.
    cmdCancel_Click();
    {
        const QSignalBlocker block(m_lstTags);
        m_lstTags->clear();
    }
    for (const QString &line : m_host.tagLines()) {
        // Empty lines are left out, so the list holds only the host's non-empty tag lines.
        if (!line.isEmpty())
            m_lstTags->addItem(line);
    }
    const int row = m_host.selectedTagLine();
    // A stored row outside the list, including -1, leaves nothing selected.
    if (row >= 0 && row < m_lstTags->count())
        m_lstTags->setCurrentRow(row); // acts as a click on that line
    // Every button ends up enabled, whatever editing state the selection above set.
    for (QPushButton *each : {m_cmdOK, m_cmdApply, m_cmdCancel, m_cmdAdd, m_cmdDelete, m_cmdClose})
        each->setEnabled(true);
}

void FrmTagEditor::buildControls()
{
    // Builds a named push button with a tooltip, owned by this window.
    auto button = [this](const char *name, const QString &caption, const QString &tip) {
        auto *result = new QPushButton(caption, this);
        result->setObjectName(QLatin1String(name));
        result->setToolTip(tip);
        return result;
    };
    m_lstTags = new QListWidget(this);
    m_lstTags->setObjectName(QStringLiteral("lstTags"));
    m_lstTags->setToolTip(QStringLiteral("Header tags in current game"));
    m_lblSelected = new QLabel(NothingSelected, this);
    m_lblSelected->setObjectName(QStringLiteral("lblSelected"));
    m_txtSelected = new QLineEdit(this);
    m_txtSelected->setObjectName(QStringLiteral("txtSelected"));
    m_txtSelected->setToolTip(QStringLiteral("Enter header tag information"));
    m_cmdAdd = button("cmdAdd", QStringLiteral("Add Tag"), QStringLiteral("Add a header tag"));
    m_cmdDelete = button("cmdDelete", QStringLiteral("Delete Tag"), QStringLiteral("Delete the selected header tag"));
    m_cmdApply = button("cmdApply", QStringLiteral("Apply"), QStringLiteral("Apply changes"));
    m_cmdCancel = button("cmdCancel", QStringLiteral("Undo"), QStringLiteral("Cancel all changes"));
    m_cmdOK = button("cmdOK", QStringLiteral("OK"), QStringLiteral("Apply changes and close window"));
    m_cmdClose = button("cmdClose", QStringLiteral("Cancel"), QStringLiteral("Cancel all changes and close window"));

    // Two rows of three buttons under the list; the list alone takes the extra height.
    auto *buttons = new QGridLayout;
    buttons->addWidget(m_cmdAdd, 0, 0);
    buttons->addWidget(m_cmdDelete, 0, 1);
    buttons->addWidget(m_cmdApply, 0, 2);
    buttons->addWidget(m_cmdCancel, 1, 0);
    buttons->addWidget(m_cmdOK, 1, 1);
    buttons->addWidget(m_cmdClose, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lstTags, 1);
    layout->addWidget(m_lblSelected);
    layout->addWidget(m_txtSelected);
    layout->addLayout(buttons);
    resize(420, 360);

    // A line counts as clicked when it becomes selected: the list moves its current
    // row without selecting when it merely takes the focus.
    connect(m_lstTags, &QListWidget::itemSelectionChanged, this, [this] { lstTags_Click(selectedRow()); });
    connect(m_txtSelected, &QLineEdit::returnPressed, this, &FrmTagEditor::cmdApply_Click);
    connect(m_cmdAdd, &QPushButton::clicked, this, &FrmTagEditor::cmdAdd_Click);
    connect(m_cmdDelete, &QPushButton::clicked, this, &FrmTagEditor::cmdDelete_Click);
    connect(m_cmdApply, &QPushButton::clicked, this, &FrmTagEditor::cmdApply_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &FrmTagEditor::cmdCancel_Click);
    connect(m_cmdOK, &QPushButton::clicked, this, &FrmTagEditor::cmdOK_Click);
    // Cancel closes without handing anything back to the host.
    connect(m_cmdClose, &QPushButton::clicked, this, &FrmTagEditor::close);
}

int FrmTagEditor::selectedRow() const
{
    // Uses the selected item rather than the current row, and gives -1 when nothing is selected.
    const QList<QListWidgetItem *> selected = m_lstTags->selectedItems();
    return selected.isEmpty() ? -1 : m_lstTags->row(selected.first());
}

QStringList FrmTagEditor::lines() const
{
    // The list's texts in display order, the form handed to the host and checked for duplicates.
    QStringList result;
    for (int i = 0; i < m_lstTags->count(); ++i)
        result << m_lstTags->item(i)->text();
    return result;
}

void FrmTagEditor::setEditing(bool editing)
{
    // While a line is edited, Add and Cancel are off and Apply, Undo and Delete are on; out of
    // editing the reverse holds, and OK stays available in both.
    m_cmdOK->setEnabled(true);
    m_cmdApply->setEnabled(editing);
    m_cmdCancel->setEnabled(editing);
    m_cmdAdd->setEnabled(!editing);
    m_cmdDelete->setEnabled(editing);
    m_cmdClose->setEnabled(!editing);
}

void FrmTagEditor::lstTags_Click(int row)
{
    // A cleared selection reports -1 and leaves the field and buttons as they are.
    if (row < 0)
        return;
    const QString line = m_lstTags->item(row)->text();
    // The field holds only the tag's value, while the label shows the whole line being edited.
    m_txtSelected->setText(pavisto::tagValue(line));
    m_lblSelected->setText(EditingPrefix + line);
    setEditing(true);
}

void FrmTagEditor::selectNoLine()
{
    const QSignalBlocker block(m_lstTags);
    // Both the current row and the selection are cleared, with signals blocked so no click handler
    // runs.
    m_lstTags->setCurrentRow(-1);
    m_lstTags->clearSelection();
}

void FrmTagEditor::cmdApply_Click() { applyEdit(); }

bool FrmTagEditor::applyEdit()
{
    const int row = selectedRow();
    // With no line selected there is nothing to write, and the call only leaves editing mode and
    // succeeds.
    if (row >= 0) {
        QListWidgetItem *item = m_lstTags->item(row);
        // withTagValue gives no line when the typed value cannot be put into the selected tag.
        const std::optional<QString> line = pavisto::withTagValue(item->text(), m_txtSelected->text());
        if (!line) {
            // The edit stays in the field, so the user can correct it.
            platform::messageBox(m_services.prompts,
                                 QStringLiteral("A header tag is written as [Name \"value\"]. Type the tag in that "
                                                "form, for example [Event \"")
                                     + m_txtSelected->text() + QStringLiteral("\"]."),
                                 platform::MessageButtons::Ok, platform::MessageIcon::Exclamation,
                                 QStringLiteral("Tag Cannot Be Changed"));
            return false;
        }
        item->setText(*line);
        m_txtSelected->clear();
        m_lblSelected->setText(NothingSelected);
        // The changed line lives only in the list; the host sees it on OK.
        selectNoLine();
    }
    setEditing(false);
    return true;
}

void FrmTagEditor::cmdCancel_Click()
{
    m_txtSelected->clear();
    m_lblSelected->setText(NothingSelected);
    selectNoLine();
    setEditing(false);
}

void FrmTagEditor::cmdAdd_Click()
{
    // Any edit in progress is dropped before asking for a name.
    cmdCancel_Click();
    const std::optional<QString> name =
        m_services.prompts.input({QStringLiteral("Enter tag name"), QStringLiteral("New Tag"), {}});
    // A cancelled prompt or an empty name adds nothing.
    if (!name || name->isEmpty())
        return;
    // A name with a blank, a double quote or a bracket would not read back as the tag's name.
    if (pavisto::pgnTagName(pavisto::newTagLine(*name)) != *name) {
        platform::messageBox(
            m_services.prompts, QStringLiteral("A header tag name cannot hold blanks, double quotes or brackets."),
            platform::MessageButtons::Ok, platform::MessageIcon::None, QStringLiteral("Tag Cannot Be Added"));
        return;
    }
    // anyLineContains looks for the name in the current lines; when it finds it, no second line is
    // added.
    if (pavisto::anyLineContains(lines(), *name)) {
        platform::messageBox(
            m_services.prompts, QStringLiteral("There already is a header tag named ") + *name + QLatin1Char('.'),
            platform::MessageButtons::Ok, platform::MessageIcon::None, QStringLiteral("Tag Cannot Be Added"));
        return;
    }
    // The new line is appended unselected; the user selects it to give it a value.
    m_lstTags->addItem(pavisto::newTagLine(*name));
}

void FrmTagEditor::cmdDelete_Click()
{
    const int row = selectedRow();
    // Delete needs a selected line; with none it does nothing.
    if (row < 0)
        return;
    const QString line = m_lstTags->item(row)->text();
    const platform::MessageAnswer answer = platform::messageBox(
        m_services.prompts, QStringLiteral("Are you sure you want to delete Tag ") + line + QStringLiteral(" ?"),
        platform::MessageButtons::YesNo, platform::MessageIcon::None, QStringLiteral("Confirm Delete"));
    if (answer != platform::MessageAnswer::Yes)
        return;
    // Only when the label shows this very line is the edit field emptied.
    if (m_lblSelected->text() == EditingPrefix + line) {
        m_lblSelected->setText(NothingSelected);
        m_txtSelected->clear();
    }
    {
        const QSignalBlocker block(m_lstTags);
        // takeItem removes the row and hands over the item, which is deleted here; signals stay
        // blocked meanwhile.
        delete m_lstTags->takeItem(row);
    }
    selectNoLine();
    setEditing(false);
}

void FrmTagEditor::cmdOK_Click()
{
    // With the access word in the field, OK only reveals the Variation Board and closes; no tag
    // lines go back to the host.
    if (m_txtSelected->text() == AccessWord) {
        m_host.revealVariationBoard();
        close();
        return;
    }
    pavisto::BoardProxy &board = m_host.mainBoard();
    if (m_lstTags->count() > 0) {
        // A line that cannot be written keeps the window open with the edit still in the field.
        if (!applyEdit())
            return;
        const QStringList tags = lines();
        m_host.setTagLines(tags);
        // Only values that boardTagValues finds among the lines are set, so a tag absent from the
        // list leaves the board's value as it was.
        const pavisto::BoardTagValues values = pavisto::boardTagValues(tags);
        if (values.result) {
            // The result goes both into the viewer state and onto the board.
            m_host.state().GameResultText = *values.result;
            board.setGameResult(*values.result);
        }
        if (values.white)
            board.setWhitePlayer(*values.white);
        if (values.black)
            board.setBlackPlayer(*values.black);
    }
    // Runs even with an empty list, in which case the host's tag lines are not replaced; the game
    // is marked changed either way.
    m_host.SetPlayerNames();
    m_host.enableSaveGame();
    board.setGameChanged(true);
    close();
}
