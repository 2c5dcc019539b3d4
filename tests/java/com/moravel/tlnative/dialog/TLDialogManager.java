package com.moravel.tlnative.dialog;

import com.lockroom.testing.CallLog;

/**
 * Test double of the native dialog library: numbers the dialogs it is asked to open and records
 * every call; TLDialogRemote presses their buttons.
 */
public final class TLDialogManager {
    private static int nextId = 1;

    private TLDialogManager() {}

    public static synchronized int TLShowDialog(String title, String msg) {
        CallLog.record("dialog.TLShowDialog", title, msg);
        return nextId++;
    }

    public static synchronized int TLShowDialogClose(String title, String msg, String close) {
        CallLog.record("dialog.TLShowDialogClose", title, msg, close);
        return nextId++;
    }

    public static synchronized int TLShowDialogOK(String title, String msg, String ok, String close) {
        CallLog.record("dialog.TLShowDialogOK", title, msg, ok, close);
        return nextId++;
    }

    public static void TLDissmissDialog(int id) {
        CallLog.record("dialog.TLDissmissDialog", id);
    }

    static synchronized void reset() {
        nextId = 1;
    }
}
