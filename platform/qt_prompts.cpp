/*
 * Asks the questions through Qt dialogs owned by the prompt owner's window. Message boxes map the
 * button set to standard buttons in order, and the first button is the default. The button
 * matching escapeAnswer is made the escape button. A cancelled input, file or colour dialog comes
 * back as an empty optional.
 */
#include "qt_prompts.h"

#include "system_colors.h"
#include "window_placement.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <utility>

namespace platform {
namespace {

// Exclamation shows Qt's Warning icon.
QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

using ButtonPair = std::pair<QMessageBox::StandardButton, MessageAnswer>;

// The list order is the order the buttons are added, and its first pair becomes the default
// button.
QList<ButtonPair> buttonsOf(MessageButtons buttons)
{
    using B = QMessageBox;
    using A = MessageAnswer;
    switch (buttons) {
    case MessageButtons::Ok: return {{B::Ok, A::Ok}};
    case MessageButtons::OkCancel: return {{B::Ok, A::Ok}, {B::Cancel, A::Cancel}};
    case MessageButtons::YesNo: return {{B::Yes, A::Yes}, {B::No, A::No}};
    case MessageButtons::YesNoCancel: return {{B::Yes, A::Yes}, {B::No, A::No}, {B::Cancel, A::Cancel}};
    case MessageButtons::RetryCancel: return {{B::Retry, A::Retry}, {B::Cancel, A::Cancel}};
    case MessageButtons::AbortRetryIgnore: return {{B::Abort, A::Abort}, {B::Retry, A::Retry}, {B::Ignore, A::Ignore}};
    }
    return {{B::Ok, A::Ok}};
}

// A message box is as narrow as its text; the window system cuts a longer title
// ("Se…ror"). A spacer below the text keeps the box wide enough for the whole title and
// the title bar's buttons.
void keepTitleWhole(QMessageBox &box)
{
    // When the box's layout is not a grid, no spacer is added and the title may be cut.
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    // The spacer width is the title's width in the font of an MDI subwindow's title bar, plus four
    // title bar heights for the title bar's buttons.
    const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    const int titleBarButtons = 4 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + titleBarButtons;
    // The spacer sits in a new row spanning every column, so it widens the box without moving the
    // text or the buttons.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

// The dialogs are parented to the window promptOwner picks from m_parent.
QWidget *QtPrompts::owner() const { return promptOwner(m_parent); }

MessageAnswer QtPrompts::message(const MessageRequest &request)
{
    QMessageBox box(toQtIcon(request.icon), request.title, request.text, QMessageBox::NoButton, owner());
    keepTitleWhole(box);
    const QList<ButtonPair> pairs = buttonsOf(request.buttons);
    QPushButton *escape = nullptr;
    // Remembers the added button whose answer is the escape answer. For example, on YesNo that is
    // the No button, and on Ok it is the Ok button itself.
    const MessageAnswer escapeWith = escapeAnswer(request.buttons);
    for (const auto &[button, answer] : pairs) {
        QPushButton *added = box.addButton(button);
        if (answer == escapeWith)
            escape = added;
    }
    box.setDefaultButton(pairs.front().first);
    // Escape and the title bar's close box both press this button.
    box.setEscapeButton(escape);
    box.exec();
    // When no listed button was clicked, the loop finds no match and the escape answer is
    // returned.
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const auto &[button, answer] : pairs) {
        if (button == pressed)
            return answer;
    }
    return escapeWith;
}

std::optional<QString> QtPrompts::input(const InputRequest &request)
{
    bool accepted = false;
    const QString text =
        QInputDialog::getText(owner(), request.title, request.text, QLineEdit::Normal, request.defaultValue, &accepted);
    // A cancelled dialog gives nullopt. An accepted empty field gives an empty string, which is a
    // real answer.
    if (!accepted)
        return std::nullopt;
    return text;
}

std::optional<QString> QtPrompts::openFileName(const FileRequest &request)
{
    const QString name =
        QFileDialog::getOpenFileName(owner(), request.title, request.fileName, toQtFileFilter(request.filter));
    // An empty name from the dialog is treated as cancelled.
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> QtPrompts::saveFileName(const FileRequest &request)
{
    const QString name =
        QFileDialog::getSaveFileName(owner(), request.title, request.fileName, toQtFileFilter(request.filter));
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<quint32> QtPrompts::color(quint32 initial)
{
    // Colours are converted between 0x00BBGGRR values and QColor. The dialog returns an invalid
    // colour when cancelled.
    const QColor chosen = QColorDialog::getColor(toQColor(initial), owner());
    if (!chosen.isValid())
        return std::nullopt;
    return fromQColor(chosen);
}

// Converts caption and pattern pairs to Qt's ";;" form, and a trailing caption without a pattern
// is ignored. For example, "PGN Files (*.pgn)|*.pgn|Text|*.txt;*.log" gives "PGN Files
// (*.pgn);;Text (*.txt *.log)". The first caption already ends in its patterns and is kept as it
// is. An empty caption shows the patterns in its place.
QString toQtFileFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString caption = parts[i].trimmed();
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')).simplified();
        if (patterns.isEmpty())
            continue;
        if (caption.endsWith(QStringLiteral("(%1)").arg(patterns)))
            entries.append(caption);
        else
            entries.append(QStringLiteral("%1 (%2)").arg(caption.isEmpty() ? patterns : caption, patterns));
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace platform
