// Fixed ECDSA keys for the tests of signed sums, made once with openssl: two P-256 pairs (the
// first in the SEC1 form of `openssl ecparam -genkey`, the second in the PKCS#8 form of
// `openssl genpkey`), a P-384 public key, and a signature of "abc" by the first key made by
// `openssl dgst -sha256 -sign`.
#pragma once

#include <string>

namespace cd::test {

inline const std::string kPrivateKeyA =
    "-----BEGIN EC PRIVATE KEY-----\n"
    "MHcCAQEEIGiMUmc6sQyxsPmBMXdvcrCEYJoA3L/wr86/EiPqfe71oAoGCCqGSM49\n"
    "AwEHoUQDQgAEnriI88h/rl1iwbEMBVNZZbsOcYrjAsCXaT2YvPzqvJY3kxKicekP\n"
    "60+fcorIWPWyt1Ncekf8Ohk79ma8nlB3vQ==\n"
    "-----END EC PRIVATE KEY-----\n";
inline const std::string kPublicKeyA =
    "-----BEGIN PUBLIC KEY-----\n"
    "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEnriI88h/rl1iwbEMBVNZZbsOcYrj\n"
    "AsCXaT2YvPzqvJY3kxKicekP60+fcorIWPWyt1Ncekf8Ohk79ma8nlB3vQ==\n"
    "-----END PUBLIC KEY-----\n";
// `openssl pkey -pubin -outform DER | sha256sum` of kPublicKeyA.
inline const std::string kFingerprintA =
    "36a9d8ac8e98c7093624f2173e34d1e9ca3e559e01bbd9bbd7bde8102b8071b7";
inline const std::string kPrivateKeyB =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgiOfVwAiKYkfWaf2c\n"
    "s9vHKbP0uXuXFR8T6ajSn5RhnGehRANCAAScc9ySSs8kp54i/1W58dU9SqhYrDLb\n"
    "2ZMYyshWqKVLNegHv5bNRzT8B2Y1OdDVoDi0GHhR+Bke/N9BzIuvGdh3\n"
    "-----END PRIVATE KEY-----\n";
inline const std::string kPublicKeyB =
    "-----BEGIN PUBLIC KEY-----\n"
    "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEnHPckkrPJKeeIv9VufHVPUqoWKwy\n"
    "29mTGMrIVqilSzXoB7+WzUc0/AdmNTnQ1aA4tBh4UfgZHvzfQcyLrxnYdw==\n"
    "-----END PUBLIC KEY-----\n";
inline const std::string kPublicKeyP384 =
    "-----BEGIN PUBLIC KEY-----\n"
    "MHYwEAYHKoZIzj0CAQYFK4EEACIDYgAEaVTcoNZaH8Rkr7aMDQfi3uVikmtP7X/0\n"
    "5QQcLBxpWKC2vgU0ElpllyL6Ds+PhLvAMUIxD8Qd1oplpaUE2P43gHNtxe7iY6+q\n"
    "yX/GWHCQ+qmcRsqq2JPBOC8O/ifWp9uR\n"
    "-----END PUBLIC KEY-----\n";
inline const std::string kOpensslSignatureOfAbcByA(
    "\x30\x45\x02\x21\x00\xb4\xd8\xe5\xac\xd8\xa1\x79\x65\x1f\x3e\x0f\x3e\xa0\xe4\x57\x2f\x99\x07"
    "\x7e\xa7\x6d\xb7\x4c\x97\x98\x19\x26\x4c\xbf\x49\xc9\x32\x02\x20\x54\x41\x51\xbe\xed\xec\xce"
    "\x0b\xda\xc6\xf9\x65\xb1\x51\xe2\xe8\x3e\x78\xa0\x75\xd8\x10\x5a\xcc\x93\x5f\xed\x39\x73\x34"
    "\xb8\xcb",
    71);

}  // namespace cd::test
