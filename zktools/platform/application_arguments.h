// The argument vector the application object is built with: the program's own, with
// "-platform xcb" put in front when platform_choice.h says so. Given through argv, the
// choice reaches no child process (the launcher's tool, the desktop's help viewer),
// as QT_QPA_PLATFORM in the environment would.
#ifndef ZKTOOLS_PLATFORM_APPLICATION_ARGUMENTS_H
#define ZKTOOLS_PLATFORM_APPLICATION_ARGUMENTS_H

#include <QByteArray>

#include <vector>

namespace zk::platform {

class ApplicationArguments {
public:
    // Decides from the process's environment and the typed arguments.
    ApplicationArguments(int argc, const char* const* argv);
    ApplicationArguments(int argc, const char* const* argv, bool onXcb);
    ApplicationArguments(const ApplicationArguments&) = delete;
    ApplicationArguments& operator=(const ApplicationArguments&) = delete;

    // The application object keeps both and takes its own options out of them: this
    // object must outlive it.
    int& Count() { return count_; }
    char** Values() { return pointers_.data(); }

private:
    std::vector<QByteArray> words_;
    std::vector<char*> pointers_;
    int count_ = 0;
};

} // namespace zk::platform

#endif
