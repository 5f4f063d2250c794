/*
 * Checks that a listener list stays consistent when a listener notifies, subscribes and
 * unsubscribes during a walk.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ListenerList.h"

using platform::ListenerList;

TEST(ListenerList, NestedNotificationAndChangesDuringTheWalk) {
    ListenerList<int> list;
    std::vector<int> calls;
    int owner = 0;
    int depth = 0;
    ListenerList<int>::Id second = 0;
    list.Subscribe(&owner, [&](int v) {
        calls.push_back(v);
        // Only the outermost first call enters here; the nested one sees depth 1.
        if (depth++ == 0) {
            list.Notify(v + 100);                                 // nested walk sees every live listener
            list.Subscribe([&](int w) { calls.push_back(-w); });  // joins later walks only
            list.Unsubscribe(second);                             // never called again
        }
    });
    second = list.Subscribe([&](int v) { calls.push_back(v * 10); });

    list.Notify(1);
    // The nested walk adds 101 and 1010; the outer walk then skips the removed listener, so no 10
    // follows.
    EXPECT_EQ(calls, (std::vector<int>{1, 101, 1010}));
    calls.clear();
    list.Notify(2);
    EXPECT_EQ(calls, (std::vector<int>{2, -2}));
    list.Unsubscribe(&owner);
    EXPECT_EQ(list.Count(), 1u);
}
