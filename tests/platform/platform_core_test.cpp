/*
 * Tests the prompt services without windows, and the busy-pointer guard. SilentPrompts answers a
 * message with its first button and a file dialog with no file. ScriptedPrompts hands out queued
 * answers in order, falls back to the silent answer when the queue is empty, and records every
 * prompt with its kind, text, icon, title and proposed file name. Nested BusyGuards switch the
 * pointer only at the outermost level.
 */
#include "platform/busy_pointer.h"
#include "platform/scripted_prompts.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Prompts, SilentTakesFirstButtonAndCancelsDialogs)
{
    SilentPrompts silent;
    EXPECT_EQ(messageBox(silent, "x", MessageButtons::YesNoCancel, MessageIcon::Question, "t"), MessageAnswer::Yes);
    // The dialog counts as cancelled, so there is no file name.
    EXPECT_EQ(silent.openFileName({"Open", "*.pgn", {}}), std::nullopt);
}

TEST(Prompts, ScriptedAnswersInOrderAndRecordsEveryPrompt)
{
    ScriptedPrompts script;
    script.queueAnswer(MessageAnswer::No);
    script.queueText(QStringLiteral("/tmp/a.pgn"));
    // A queued nullopt is answered as a cancelled dialog.
    script.queueText(std::nullopt);

    EXPECT_EQ(messageBox(script, "Save changes?", MessageButtons::YesNoCancel, MessageIcon::Question, "Pavisto"),
              MessageAnswer::No);
    EXPECT_EQ(script.saveFileName({"Save As", "PGN|*.pgn", "x.pgn"}), QStringLiteral("/tmp/a.pgn"));
    EXPECT_EQ(script.openFileName({"Open", "PGN|*.pgn", {}}), std::nullopt);
    // Nothing queued: the silent answer, still recorded.
    EXPECT_EQ(messageBox(script, "Done", MessageButtons::Ok, MessageIcon::Information, "Pavisto"), MessageAnswer::Ok);

    // Four records, including the prompt answered from an empty queue.
    ASSERT_EQ(script.records().size(), 4);
    EXPECT_EQ(script.records()[0].text, "Save changes?");
    EXPECT_EQ(script.records()[0].icon, MessageIcon::Question);
    EXPECT_EQ(script.records()[1].kind, ScriptedPrompts::Kind::SaveFile);
    EXPECT_EQ(script.records()[1].fileName, "x.pgn");
    EXPECT_EQ(script.records()[3].title, "Pavisto");
}

TEST(BusyPointer, NestedGuardsTurnThePointerOnceAndBack)
{
    struct Recording final : BusyPointer {
        QList<bool> calls;
        void show(bool busy) override { calls.append(busy); }
    } pointer;
    {
        const BusyGuard outer(pointer);
        const BusyGuard inner(pointer);
    }
    // Only the outer guard shows and hides the pointer; the inner one changes nothing.
    EXPECT_EQ(pointer.calls, (QList<bool>{true, false}));
}
