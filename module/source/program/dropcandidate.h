#pragma once

class supermodule;

// One place a dragged block could dock: a connector of another block.
struct DropCandidate
{
    // Connector kinds, as the connectors name them: "Next", "Left", "Right".
    static constexpr int KindNone = -1;
    static constexpr int KindNext = 0;
    static constexpr int KindLeft = 2;
    static constexpr int KindRight = 3;
    // A distance no real candidate reaches.
    static constexpr int DistanceNone = 10000;

    supermodule* m_target = nullptr; // not owned: the block that owns the connector
    int m_type = KindNone;
    int m_distance = DistanceNone;

    bool isNone() const { return m_target == nullptr; }
};
