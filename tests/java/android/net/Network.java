package android.net;

/** Test double of a network handle. */
public class Network {
    final NetworkCapabilities capabilities;

    public Network(NetworkCapabilities capabilities) {
        this.capabilities = capabilities;
    }
}
