#pragma once

namespace platform {

class Application;
class Window;

/// Runs an application in an open window, in real time, until the window is closed or the application is over.
void RunFrames(Application& application, Window& window);

}  // namespace platform
