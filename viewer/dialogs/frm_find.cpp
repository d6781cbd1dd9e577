/*
 * Builds the Find window: a search string field, four buttons that each run find() with one
 * FindCommand, and a Cancel button. find() asks searchRange for the part of the game list to scan,
 * starting from the host's current selection. It then runs GameSearch over the host's database
 * inside a platform::BusyGuard. Finally it either selects the entry found through EditHost or
 * reports in a message box that nothing matched.
 */
#include "frm_find.h"
#include "edit_host.h"

#include "platform/desktop.h"
#include "platform/prompts.h"
#include "viewer/database/viewer_state.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using pavisto::FindCommand;

// host and services are held by reference and must outlive the window.
FrmFind::FrmFind(EditHost &host, const platform::Services &services, QWidget *parent)
    : QWidget(parent, Qt::Window), m_host(host), m_services(services)
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("Find"));
    // Closing, by Cancel or otherwise, deletes the window.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *label = new QLabel(QStringLiteral("Enter Search String:"), this);
    m_txtFindString = new QLineEdit(this);
    m_txtFindString->setObjectName(QStringLiteral("txtFindString"));
    m_txtFindString->setToolTip(QStringLiteral("Enter search string"));
    m_txtFindString->setMinimumWidth(260);
    label->setBuddy(m_txtFindString);

    auto *frame = new QGroupBox(QStringLiteral("Find"), this);
    frame->setObjectName(QStringLiteral("fraFind"));
    auto *frameLayout = new QHBoxLayout(frame);
    struct Row {
        const char *name;
        const char *caption;
        const char *tip;
        FindCommand command;
    };
    static const Row rows[] = {
        {"cmdFindFirst", "Find First", "Find first match of search string", FindCommand::First},
        {"cmdFindNext", "Find Next", "Find next match of search string", FindCommand::Next},
        {"cmdFindPrevious", "Find Prev", "Find previous match of search string", FindCommand::Previous},
        {"cmdFindLast", "Find Last", "Find last match of search string", FindCommand::Last},
    };
    for (const Row &row : rows) {
        auto *button = new QPushButton(QLatin1String(row.caption), frame);
        button->setObjectName(QLatin1String(row.name));
        button->setToolTip(QLatin1String(row.tip));
        button->setAutoDefault(false);
        frameLayout->addWidget(button);
        // Each button's lambda captures its own command by value.
        const FindCommand command = row.command;
        connect(button, &QPushButton::clicked, this, [this, command] { find(command); });
    }

    auto *close = new QPushButton(QStringLiteral("&Cancel"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setToolTip(QStringLiteral("Close this window"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_txtFindString);
    layout->addWidget(frame);
    layout->addLayout(closeRow);
    // The window takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The search runs over the database itself and selects only the game it finds, so the
// preview is refreshed once, not for every game passed on the way; a search that finds
// nothing leaves the selection as it was.
void FrmFind::find(FindCommand command)
{
    const pavisto::GameDatabase &games = m_host.state().Games;
    const pavisto::SearchRange range = pavisto::searchRange(command, m_host.selectedGame(), m_host.gameListCount());
    // An empty range ends the command with no message.
    if (range.isEmpty())
        return;
    const QString text = m_txtFindString->text();
    int found = -1;
    {
        // Scoped to this block, the busy guard ends before the selection changes or the message
        // box opens.
        const platform::BusyGuard busy(m_services.desktop);
        // The lambda turns a position in the game list into the game that entry shows.
        found = pavisto::GameSearch(games, text).find(range, [this](int position) { return m_host.gameAt(position); });
    }
    if (found >= 0) {
        m_host.selectGame(found);
        return;
    }
    // Only First and Last use the plain wording; Next and Previous get the "No more" one. Example:
    // Next for "Tal" with no match reports "No more matches found for Tal".
    const bool fromEnd = command == FindCommand::First || command == FindCommand::Last;
    const QString message =
        fromEnd ? QStringLiteral("No matches found for ") : QStringLiteral("No more matches found for ");
    platform::messageBox(m_services.prompts, message + text, platform::MessageButtons::Ok, platform::MessageIcon::None,
                         QStringLiteral("Match Failed"));
}
