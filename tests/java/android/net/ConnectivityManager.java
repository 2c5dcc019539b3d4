package android.net;

import com.lockroom.testing.CallLog;

/** Test double of the connectivity service: one active network or none. */
public class ConnectivityManager {
    private Network active;
    private boolean denied;

    public void setActive(Network network) {
        active = network;
    }

    /** As without the permission to read the network state. */
    public void deny() {
        denied = true;
    }

    public Network getActiveNetwork() {
        CallLog.record("getActiveNetwork");
        if (denied) throw new SecurityException("ConnectivityService: Neither user nor current process has android.permission.ACCESS_NETWORK_STATE.");
        return active;
    }

    public NetworkCapabilities getNetworkCapabilities(Network network) {
        CallLog.record("getNetworkCapabilities");
        return network == null ? null : network.capabilities;
    }
}
