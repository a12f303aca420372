// The real qal killed after an edit: the next start offers the recovery copy, and the edit is in
// the map once that is taken and saved. Runs the program beside this test on the offscreen
// platform with its own program folder.

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <fstream>
#include <functional>

#include "gui_test_app.h"
#include "map_file.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

class RecoveryKillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureTestApplication();
        TMorvaneMap map;
        InitMap(map, "Autor", "Hrad");
        InsertFloor(map, "Patro 1", 12, -1, 10);
        SaveMapFile(map, MapPath());
    }
    fs::path MapPath() const { return home.Path() / "hrad.arm"; }
    // Starts qal on the map with a test script and a recovery copy every 100 ms.
    void Run(QProcess& qal, const std::string& script) {
        const fs::path scriptFile = home.Path() / "script.txt";
        std::ofstream(scriptFile, std::ios::binary) << script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QAL_HOME", QString::fromStdString(home.Path().string()));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QAL_RECOVERY_INTERVAL_MS", "100");
        env.insert("QAL_TEST_SCRIPT", QString::fromStdString(scriptFile.string()));
        qal.setProcessEnvironment(env);
        qal.start(QCoreApplication::applicationDirPath() + "/qal",
                  {QString::fromStdString(MapPath().string())});
        ASSERT_TRUE(qal.waitForStarted(5000));
    }
    // Polls for up to 20 s.
    static bool WaitFor(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000) {
            if (done()) return true;
            QThread::msleep(50);
        }
        return false;
    }
    static int SurfaceAt(const fs::path& file, int x, int y) {
        TMorvaneMap map;
        std::error_code ec;
        if (!fs::exists(file, ec) || LoadMapFile(file, map, {}) != 0) return -1;
        return map.Floors.at(0).Squares.at(x).at(y).Surface;
    }
    std::vector<fs::path> Copies() const {
        std::vector<fs::path> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(home.Path() / "Recovery", ec))
            if (e.path().extension() == ".arm") out.push_back(e.path());
        return out;
    }

    TTempFolder home;
};

TEST_F(RecoveryKillTest, EditSurvivesSigkill) {
    {
        QProcess qal;
        Run(qal, "tool 0\ntile 7\nclick L 3 4\n");
        ASSERT_TRUE(WaitFor([&] {
            const auto copies = Copies();
            return copies.size() == 1 && SurfaceAt(copies[0], 3, 4) == 7;
        })) << qal.readAllStandardError().toStdString();
        ::kill(static_cast<pid_t>(qal.processId()), SIGKILL);
        ASSERT_TRUE(qal.waitForFinished(5000));
        EXPECT_EQ(qal.exitStatus(), QProcess::CrashExit);
    }
    EXPECT_EQ(SurfaceAt(MapPath(), 3, 4), 0);  // the user's file was never written

    // The next start asks; "Ano" opens the copy, saving puts the edit into the map, and the
    // clean exit after it leaves no copy behind.
    QProcess qal;
    Run(qal, "answer Ano\nitem QALmenuitemSaveMap\nitem QALmenuitemExit\nanswer Ano\n");
    ASSERT_TRUE(qal.waitForFinished(20000));
    EXPECT_EQ(qal.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(qal.exitCode(), 0);
    const std::string log = qal.readAllStandardError().toStdString();
    EXPECT_NE(log.find("message: Obnovit neuloženou mapu \"Hrad\" (soubor \"" + MapPath().string() +
                       "\")?"),
              std::string::npos)
        << log;
    EXPECT_EQ(SurfaceAt(MapPath(), 3, 4), 7);
    EXPECT_TRUE(Copies().empty());
}

}  // namespace
