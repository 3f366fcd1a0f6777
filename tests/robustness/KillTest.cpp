/*
 * Runs the typist as a process of its own, kills it at a random moment and then opens its report
 * in this process. The typist prints a line only after entering an amount, so the number of lines
 * tells how many edits must have survived.
 */
#include "robustness/Rounds.h"
#include "support/Fixtures.h"

#include <QProcess>
#include <QThread>

#include <random>

namespace {

using KillTest = ProgramTest;

TEST_F(KillTest, EveryAcceptedEditSurvivesAndTheNextStartIsNotBlocked) {
    std::mt19937 random(Seed());
    for (int round = 0; round < Rounds(10); ++round) {
        const std::string path = Home.AddReport({});
        QProcess typist;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", ToQt(Home.Path()));
        typist.setProcessEnvironment(environment);
        typist.start(QCoreApplication::applicationDirPath() + "/kesto_typist",
                     {ToQt(Home.Path()), ToQt(path)});
        // Waits for the first accepted edit, so that the kill never comes before there is
        // something to lose.
        ASSERT_TRUE(typist.waitForReadyRead(60'000));
        EXPECT_TRUE(TInstanceLock(Home.Path()).HeldByAnother());
        QThread::usleep(random() % 100'000);
        typist.kill();
        typist.waitForFinished();
        const int accepted = typist.readAllStandardOutput().count('\n');

        Start();
        EXPECT_FALSE(App->HasPreviousInstance());
        ASSERT_NE(Open(path), nullptr);
        const auto amounts = Each(Grid().GetItems(), &TXRItem::Amount);
        // The report begins with an item of amount 0, so three lines of output call for 0, 1, 2
        // and 3. A further item may follow, stored but not yet printed.
        ASSERT_GT(amounts.size(), accepted);
        for (int amount = 0; amount <= accepted; ++amount)
            EXPECT_EQ(amounts[amount], amount);
        Stop();
    }
}

} // namespace
