#include "zktools/platform/application_arguments.h"

#include "zktools/platform/command_line.h"
#include "zktools/platform/platform_choice.h"
#include "zktools/platform/x_display.h"

namespace zk::platform {

ApplicationArguments::ApplicationArguments(int argc, const char* const* argv)
    : ApplicationArguments(
          argc, argv,
          RunsOnXcb(CurrentPlatformEnvironment(), TypedArguments(argc, argv), XDisplayOpens)) {}

ApplicationArguments::ApplicationArguments(int argc, const char* const* argv, bool onXcb) {
    for (int i = 0; i < argc; ++i) {
        words_.emplace_back(argv[i]);
        // Right after the program's name: a trailing "-platform" of the user's would
        // otherwise take ours as its value.
        if (i == 0 && onXcb) {
            words_.emplace_back("-platform");
            words_.emplace_back("xcb");
        }
    }
    for (QByteArray& word : words_)
        pointers_.push_back(word.data());
    count_ = static_cast<int>(pointers_.size());
    pointers_.push_back(nullptr);
}

} // namespace zk::platform
