// Loads the game library into this VM and drives it through the app's class: stored values, a
// call back into Java, a missing method, a throwing method, texts both ways, and calls made on a
// thread other than the GL thread. Exits non-zero when a check fails.
package com.vodividive.zezorararavirezivid;

import java.nio.charset.StandardCharsets;

public class JniLibraryTest {
    // The test's own natives, in the second shared object.
    static native void TestStart();
    static native void TestStop();
    static native void TestRunFrame();
    static native void TestSetServerParam(int index, int value);
    static native int TestAdsOff();
    static native String TestDeviceID();
    static native String TestFetchDeviceID();
    static native boolean TestCallBool(String method);
    static native int TestCallString(String method, byte[] utf8);
    static native void TestSetScore(String board, long score);
    static native boolean TestFindMethod(String classPath, String method, String signature);
    static native int TestLogCount(String text);

    static final int VIDEO_ADS_PARAM = 12;
    static final int ADS_SWITCH_PARAM = 18;
    static int failures = 0;

    static void check(boolean ok, String what) {
        if (!ok) {
            ++failures;
            System.err.println("FAIL: " + what);
        }
    }

    static void expect(Object expected, Object actual, String what) {
        check(expected == null ? actual == null : expected.equals(actual),
              what + ": expected <" + expected + "> got <" + actual + ">");
    }

    static byte[] utf8(String s) { return s.getBytes(StandardCharsets.UTF_8); }

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        System.load(args[1]);
        TestStart();
        TestRunFrame(); // this thread is the GL thread from here on
        // The singleton's constructor asks for connectivity: the bridge talks to this VM.
        expect(1, zizoda.count("SetIsConnectedNetwork"), "JNI backend in use");

        storedValues();
        videoAdsID();
        missingAndThrowingMethods();
        textsToJava();
        otherThread();

        TestStop();
        if (failures > 0) {
            System.err.println(failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("JVM game library test: all checks passed");
    }

    static void storedValues() {
        zizoda.SetDisableCountryCode(1);
        expect(1, TestAdsOff(), "SetDisableCountryCode(1)");
        zizoda.SetDisableCountryCode(0);
        expect(0, TestAdsOff(), "SetDisableCountryCode(0)");
        TestSetServerParam(ADS_SWITCH_PARAM, 0);
        zizoda.SetDisableCountryCode(0);
        expect(1, TestAdsOff(), "SetDisableCountryCode(0) with the server's ads switch off");
        TestSetServerParam(ADS_SWITCH_PARAM, 1);
        zizoda.SetDisableCountryCode(0);

        zizoda.GetUUID("device-\u00e9-\ud55c");
        expect("device-\u00e9-\ud55c", TestDeviceID(), "GetUUID");
        // Bounded at 127 bytes on a character boundary: 122 + 4 fits, the next emoji does not.
        String emoji = "\ud83d\ude00";
        String longID = "a".repeat(122) + emoji + emoji + emoji;
        zizoda.GetUUID(longID);
        expect("a".repeat(122) + emoji, TestDeviceID(), "GetUUID of a long id");
        zizoda.GetUUID(null);
        expect("", TestDeviceID(), "GetUUID(null)");
        // Asked for by the game, answered by Java within the call.
        expect("java-device-7", TestFetchDeviceID(), "OnGetUniqueDeviceID answered through GetUUID");
    }

    static void videoAdsID() {
        TestSetServerParam(VIDEO_ADS_PARAM, 4321);
        zizoda.GetUsingVideoAdsID();
        expect(1, zizoda.count("OnUsingVideoAdsID"), "OnUsingVideoAdsID calls");
        expect(4321, zizoda.videoAdsID, "OnUsingVideoAdsID value");
        check(zizoda.videoAdsThread == Thread.currentThread(), "OnUsingVideoAdsID on the GL thread");
    }

    static void missingAndThrowingMethods() {
        check(!TestCallBool("IsBannerViewAdRequest"), "missing method answers false");
        check(!TestCallBool("IsBannerViewAdRequest"), "missing method answers false again");
        expect(1, TestLogCount("JniJavaHost: no static method com/vodividive/zezorararavirezivid/zizoda.IsBannerViewAdRequest ()Z"),
               "missing method logged once by the JNI backend");
        expect(1, TestLogCount("JavaBridge: no static method com/vodividive/zezorararavirezivid/zizoda.IsBannerViewAdRequest"),
               "missing method logged once by the bridge");
        String other = "com/vodividive/zezorararavirezivid/NoSuchClass";
        check(!TestFindMethod(other, "OnVideo", "()V"), "missing class");
        check(!TestFindMethod(other, "IsVideo", "()V"), "missing class again");
        expect(1, TestLogCount("JniJavaHost: class " + other + " not found"), "missing class logged once");
        check(TestFindMethod("com/vodividive/zezorararavirezivid/zizoda", "OnVideo", "()V"), "present method");
        check(TestCallBool("IsConnectedNetwork"), "boolean answer true");
        zizoda.connected = false;
        check(!TestCallBool("IsConnectedNetwork"), "boolean answer false");
        zizoda.connected = true;

        expect(1, TestCallString("DrawTextToast", utf8("throw")), "throwing method was called");
        expect(1, TestLogCount("JniJavaHost: DrawTextToast raised a Java exception"), "exception logged");
        expect(1, TestCallString("DrawTextToast", utf8("after")), "call after an exception");
        expect("after", zizoda.toast, "toast after an exception");
    }

    static void textsToJava() {
        String text = "id-\ud55c\uad6d-\ud83d\ude00";
        TestCallString("SetClipboardText", utf8(text));
        expect(text, zizoda.clipboard, "text with a character above U+FFFF");
        TestCallString("SetClipboardText", new byte[] {'o', 'k', (byte) 0xff, (byte) 0xc3});
        expect("ok\ufffd\ufffd", zizoda.clipboard, "malformed UTF-8 replaced");
        TestSetScore("board-\u00e9", (1L << 32) + 900);
        expect("board-\u00e9", zizoda.scoreBoard, "string and int: the string");
        expect(900, zizoda.scoreValue, "string and int: the int (the score's low 32 bits)");
    }

    // Java calling from its own thread: nothing acts until the GL thread's next frame.
    static void otherThread() throws InterruptedException {
        int calls = zizoda.count("OnUsingVideoAdsID");
        TestSetServerParam(VIDEO_ADS_PARAM, 99);
        Thread ui = new Thread(() -> {
            zizoda.SetDisableCountryCode(1);
            zizoda.GetUUID("from-another-thread");
            zizoda.GetUsingVideoAdsID();
        });
        ui.start();
        ui.join();
        expect(0, TestAdsOff(), "other thread: ads flags wait for the frame");
        expect(calls, zizoda.count("OnUsingVideoAdsID"), "other thread: no call back before the frame");
        TestRunFrame();
        expect(1, TestAdsOff(), "other thread: ads flags after the frame");
        expect("from-another-thread", TestDeviceID(), "other thread: device id after the frame");
        expect(calls + 1, zizoda.count("OnUsingVideoAdsID"), "other thread: call back in the frame");
        expect(99, zizoda.videoAdsID, "other thread: video ads id");
        check(zizoda.videoAdsThread == Thread.currentThread(), "other thread: call back on the GL thread");
    }
}
