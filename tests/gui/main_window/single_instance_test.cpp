/*
 * Starts the program twice against one temporary runtime folder and checks that the second process
 * ends by itself while the first keeps running. The lock file in that folder tells the test when
 * the first start has got far enough for the second to be tried.
 */
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

// The program runs once per user: a second start ends at once with exit
// code 1 and leaves the first one running.
TEST(SingleInstance, ASecondStartEndsWithExitCodeOne)
{
    QTemporaryDir runtime;
    QTemporaryDir home;
    ASSERT_TRUE(runtime.isValid() && home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("NORVICK_HOME", home.path());

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(VRK_PROGRAM), {});
    ASSERT_TRUE(first.waitForStarted(10000));
    const QString lock = QDir(runtime.path()).filePath("mtxUIV2.lock");
    // Polls at most 200 times 50 ms, about ten seconds: waitForStarted only says that the process
    // runs, not that it has taken its lock.
    for (int i = 0; i < 200 && !QFileInfo::exists(lock); ++i)
        QThread::msleep(50);
    ASSERT_TRUE(QFileInfo::exists(lock));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(VRK_PROGRAM), {});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished(10000);
}
