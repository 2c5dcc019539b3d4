package com.lockroom.testing;

import android.content.Context;
import android.net.ConnectivityManager;
import android.net.Network;
import android.net.NetworkCapabilities;

/** Test control of the phone's network doubles: the context, the service and the active network. */
public final class NetworkRemote {
    private static Context context;
    private static ConnectivityManager manager;

    private NetworkRemote() {}

    /** A context with a connectivity service and no network. */
    public static synchronized void reset() {
        context = new Context();
        manager = new ConnectivityManager();
    }

    public static synchronized void connect(int transport) {
        manager.setActive(new Network(new NetworkCapabilities(transport)));
    }

    public static synchronized void deny() {
        manager.deny();
    }

    public static synchronized void withoutContext() {
        context = null;
    }

    public static synchronized Context context() {
        return context;
    }

    public static synchronized ConnectivityManager manager() {
        return manager;
    }
}
