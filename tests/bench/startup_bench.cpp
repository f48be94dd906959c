// Start-up budget: the program up to its first paint may take at most 1.2
// times as long as a bare Qt main window started the same way. Both run as
// whole processes (startup_probe), alternately, and the medians compare.
// The program's runs share one data folder, as a user's starts do, so they
// find the table cache the first run wrote; the first start after an
// install or a change of the tables, with an empty data folder, is shown
// beside them.
// The time is the processor time of the child (user + system), which other
// work on the machine disturbs far less than the wall clock; the wall clock
// is shown beside it.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Times {
    double cpu = -1;  // ms
    double wall = -1;
};

double ChildrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

Times RunOnce(const QString& probe, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    const double cpuBefore = ChildrenCpuMs();
    QElapsedTimer timer;
    timer.start();
    p.start(probe, {});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return {ChildrenCpuMs() - cpuBefore, double(timer.nsecsElapsed()) / 1e6};
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString program = QStringLiteral(VRK_STARTUP_PROBE);
    const QString bare = QStringLiteral(VRK_STARTUP_BARE);
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("NORVICK_HOME"), home.path());

    const int runs = 15;
    std::vector<double> bareCpu, fullCpu, firstCpu, bareWall, fullWall;
    RunOnce(bare, env);  // warm the file cache
    RunOnce(program, env);
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir emptyHome;
        QProcessEnvironment firstEnv = env;
        firstEnv.insert(QStringLiteral("NORVICK_HOME"), emptyHome.path());
        const Times b = RunOnce(bare, env);
        const Times f = RunOnce(program, env);
        const Times first = RunOnce(program, firstEnv);
        if (b.cpu < 0 || f.cpu < 0 || first.cpu < 0) {
            std::fprintf(stderr, "startup probe failed\n");
            return 2;
        }
        bareCpu.push_back(b.cpu);
        fullCpu.push_back(f.cpu);
        firstCpu.push_back(first.cpu);
        bareWall.push_back(b.wall);
        fullWall.push_back(f.wall);
    }
    const double ratio = Median(fullCpu) / Median(bareCpu);
    std::printf("start-up to first paint (median of %d, %s): bare Qt window %.1f ms, program %.1f ms processor "
                "time (wall %.1f / %.1f ms), ratio %.2f (budget 1.20); first start with an empty data folder "
                "%.1f ms, ratio %.2f\n",
                runs, qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"))), Median(bareCpu), Median(fullCpu),
                Median(bareWall), Median(fullWall), ratio, Median(firstCpu), Median(firstCpu) / Median(bareCpu));
    return ratio <= 1.2 ? 0 : 1;
}
