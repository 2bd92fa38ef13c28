#pragma once

// The display port of the LED matrix blocks, chosen on the pop-up of kind 6
// ("2" and "3").

#include <QString>

namespace displayport
{
inline const QString PortAttribute = QStringLiteral("port");
constexpr int PortPopupKind = 6;
constexpr int DefaultPort = 2;
// The pop-up's first button "2" passes index 0.
constexpr int FirstPopupPort = 2;
// The runtime has a port table for 2 to 11 and checks no upper bound; it
// ignores 0 and 1. What a missing attribute reads as.
constexpr int LastPort = 11;
constexpr int NoPort = 0;

// The port a block emits: 0 to 11 as they are (0 and 1 the runtime ignores),
// anything else from a project file as 0, so a broken file shows nothing
// rather than making the runtime index past its port table.
inline int emittedPort(int port)
{
    return port >= 0 && port <= LastPort ? port : NoPort;
}
} // namespace displayport
