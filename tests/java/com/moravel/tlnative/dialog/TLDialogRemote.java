package com.moravel.tlnative.dialog;

import com.lockroom.engine.NativeMessages;

/** Test control of the dialog double: the library's reports to the game's bridge object. */
public final class TLDialogRemote {
    public static final String BRIDGE_OBJECT = "TLDialogManager";

    private TLDialogRemote() {}

    public static void reset() {
        TLDialogManager.reset();
    }

    /** The player pressed the confirming (submit) or the closing button of dialog {@code id}. */
    public static void press(int id, boolean submit, boolean ownThread) throws InterruptedException {
        report(submit ? "OnSubmit" : "OnCancel", String.valueOf(id), ownThread);
    }

    /** A report with any text for the id, as a faulty library might send. */
    public static void report(String method, String idText, boolean ownThread) throws InterruptedException {
        Runnable send = () -> NativeMessages.send(BRIDGE_OBJECT, method, idText);
        if (!ownThread) {
            send.run();
            return;
        }
        Thread thread = new Thread(send, "dialog-callback");
        thread.start();
        thread.join();
    }
}
