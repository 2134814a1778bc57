/*
 * Checks that only well-formed http and https addresses pass the filter, that OpenURL refuses a
 * file address as well, and that Quit merely raises a flag the caller can read.
 */
#include <gtest/gtest.h>

#include "engine/services/DeviceServices.h"
#include "engine/services/LocalDeviceServices.h"

TEST(DeviceServicesTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool accepted;
    };
    // A scheme with nothing after it is refused, and so are addresses holding a space, even when
    // they start with https.
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/;rm -rf ~", false},
        {"ftp://example.org", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::IsWebAddress(c.url), c.accepted) << c.url;
    engine::LocalDeviceServices device;
    EXPECT_FALSE(device.OpenURL("file:///etc/passwd"));
}

TEST(DeviceServicesTest, QuitIsRequestedOnce) {
    engine::LocalDeviceServices device;
    EXPECT_FALSE(device.quitRequested());
    device.Quit();
    EXPECT_TRUE(device.quitRequested());
}
