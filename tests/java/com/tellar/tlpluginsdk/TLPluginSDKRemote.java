package com.tellar.tlpluginsdk;

import java.util.HashSet;
import java.util.Set;

/**
 * Test control of the plugin SDK double: what it answers, where it misbehaves, and the callbacks
 * it makes into the game, on the calling thread or on a thread of its own (as the real SDK may).
 */
public final class TLPluginSDKRemote {
    static volatile String channelName = "desktop";
    static volatile boolean ready = true;
    static volatile boolean permission = true;
    private static final Set<String> throwing = new HashSet<>();
    private static final Set<String> answeringNull = new HashSet<>();

    private TLPluginSDKRemote() {}

    public static synchronized void reset() {
        channelName = "desktop";
        ready = true;
        permission = true;
        throwing.clear();
        answeringNull.clear();
        TLPluginSDK.pluginListener = null;
        TLPluginSDK.adsListener = null;
    }

    public static void setChannelName(String name) {
        channelName = name;
    }

    public static void setReady(boolean isReady) {
        ready = isReady;
    }

    public static void setPermission(boolean isPermitted) {
        permission = isPermitted;
    }

    /** From now on the named method throws. */
    public static synchronized void throwFrom(String method) {
        throwing.add(method);
    }

    /** From now on the named Init method answers null instead of a wrapper. */
    public static synchronized void nullFrom(String method) {
        answeringNull.add(method);
    }

    static synchronized void misbehave(String method) {
        if (throwing.contains(method)) throw new IllegalStateException(method + " failed in the test double");
    }

    static synchronized boolean answersNull(String method) {
        return answeringNull.contains(method);
    }

    public static boolean hasAdsListener() {
        return TLPluginSDK.adsListener != null;
    }

    public static boolean hasPluginListener() {
        return TLPluginSDK.pluginListener != null;
    }

    /** One ads callback by its method name, as the SDK makes it. */
    public static void adCallback(String method, String adsID, String text, float amount, boolean ownThread)
            throws InterruptedException {
        TLADSListener listener = TLPluginSDK.adsListener;
        run(ownThread, () -> {
            switch (method) {
                case "onAdLoaded": listener.onAdLoaded(adsID); break;
                case "onAdFailedToLoad": listener.onAdFailedToLoad(adsID, text); break;
                case "onAdStarted": listener.onAdStarted(adsID); break;
                case "onAdOpened": listener.onAdOpened(adsID); break;
                case "onAdClosed": listener.onAdClosed(adsID); break;
                case "onAdLeftApplication": listener.onAdLeftApplication(adsID); break;
                case "onAdRewarded": listener.onAdRewarded(adsID, text, amount); break;
                case "onAdCompleted": listener.onAdCompleted(adsID); break;
                case "onAdClicked": listener.onAdClicked(adsID); break;
                default: throw new IllegalArgumentException("no ads callback " + method);
            }
        });
    }

    public static void callFunc(String tag, String data, boolean ownThread) throws InterruptedException {
        TLPluginListener listener = TLPluginSDK.pluginListener;
        run(ownThread, () -> listener.onCallFunc(tag, data));
    }

    /** The listeners' Object methods, which a proxy answers in Java. */
    public static String describeListeners() {
        TLADSListener ads = TLPluginSDK.adsListener;
        return ads + " " + ads.equals(ads) + " " + (ads.hashCode() == System.identityHashCode(ads));
    }

    static void run(boolean ownThread, Runnable work) throws InterruptedException {
        if (!ownThread) {
            work.run();
            return;
        }
        Thread thread = new Thread(work, "sdk-callback");
        thread.start();
        thread.join();
    }
}
