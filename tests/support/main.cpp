#include <QGuiApplication>
#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

/// The graphics driver keeps a little from its start, and is unloaded before a suppression could name it.
QGuiApplication startQt(int& argc, char** argv)
{
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler notOurLeaks;
#endif
    return {argc, argv};
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!TESTS_OPEN_A_WINDOW || GTEST_FLAG_GET(list_tests))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // One thread draws, so that a picture taken by a test is of the moment it was asked for.
    qputenv("QSG_RENDER_LOOP", "basic");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application = startQt(argc, argv);
    return RUN_ALL_TESTS();
}
