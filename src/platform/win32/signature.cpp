// ECDSA P-256 through CNG (bcrypt.dll): the PEM text is decoded by crypt32, the numbers taken
// out of the DER key and imported as a key blob, the DER signature turned into the r || s that
// CNG takes and gives.
#include <windows.h>
// bcrypt.h and wincrypt.h need the types of windows.h first.
#include <bcrypt.h>
#include <wincrypt.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "base/exceptions.h"
#include "platform/ecdsa_forms.h"
#include "platform/sha256.h"
#include "platform/signature.h"

namespace cd::os {
namespace {

[[noreturn]] void Fail(const char* step, NTSTATUS status) {
  char text[128];
  std::snprintf(text, sizeof text, "ECDSA: CNG cannot %s (status 0x%08lx)", step,
                static_cast<unsigned long>(status));
  throw Exception(text);
}

// The DER bytes of a PEM text (any label); empty when it is none.
std::string PemBytes(const std::string& pem) {
  DWORD size = 0;
  const DWORD length = static_cast<DWORD>(pem.size());
  if (!::CryptStringToBinaryA(pem.data(), length, CRYPT_STRING_BASE64HEADER, nullptr, &size,
                              nullptr, nullptr))
    return {};
  std::string der(size, '\0');
  if (!::CryptStringToBinaryA(pem.data(), length, CRYPT_STRING_BASE64HEADER,
                              reinterpret_cast<BYTE*>(der.data()), &size, nullptr, nullptr))
    return {};
  der.resize(size);
  return der;
}

// The DER key information of a PEM public key, checked to hold a P-256 point.
std::string KeyInfo(const std::string& pem) {
  if (pem.find("-----BEGIN PUBLIC KEY-----") == std::string::npos)
    throw Exception("the text is not a PEM public key");
  std::string der = PemBytes(pem);
  if (der.empty()) throw Exception("the text is not a PEM public key");
  if (!P256PointOfKeyInfo(der))
    throw Exception("the public key is not an ECDSA key of the curve P-256");
  return der;
}

struct Algorithm {
  Algorithm() {
    const NTSTATUS status =
        ::BCryptOpenAlgorithmProvider(&handle, BCRYPT_ECDSA_P256_ALGORITHM, nullptr, 0);
    if (status != 0) Fail("open the ECDSA P-256 provider", status);
  }
  ~Algorithm() { ::BCryptCloseAlgorithmProvider(handle, 0); }
  BCRYPT_ALG_HANDLE handle = nullptr;
};

// A key imported from a blob of the given type (a header and the numbers).
struct Key {
  Key(const Algorithm& algorithm, LPCWSTR type, std::vector<UCHAR>& blob) {
    const NTSTATUS status = ::BCryptImportKeyPair(algorithm.handle, nullptr, type, &handle,
                                                  blob.data(), static_cast<ULONG>(blob.size()), 0);
    if (status != 0) Fail("import the key", status);
  }
  ~Key() { ::BCryptDestroyKey(handle); }
  BCRYPT_KEY_HANDLE handle = nullptr;
};

// The parts of a PEM private key of P-256 in one of the forms openssl writes.
P256PrivateKey ReadPrivateKey(const std::string& pem) {
  if (pem.find("-----BEGIN PRIVATE KEY-----") == std::string::npos &&
      pem.find("-----BEGIN EC PRIVATE KEY-----") == std::string::npos)
    throw Exception("the text is not a PEM private key");
  const std::optional<P256PrivateKey> key = P256KeyOfPrivateDer(PemBytes(pem));
  if (!key) throw Exception("the private key is not an ECDSA key of the curve P-256");
  return *key;
}

}  // namespace

bool VerifySignature(const std::string& publicKeyPem, const std::string& data,
                     const std::string& signature) {
  const P256Point point = *P256PointOfKeyInfo(KeyInfo(publicKeyPem));
  std::optional<RawSignature> raw = RawOfDerSignature(signature);
  if (!raw) return false;
  Sha256Digest digest = Sha256Of(data);
  std::vector<UCHAR> blob(sizeof(BCRYPT_ECCKEY_BLOB) + point.size());
  const BCRYPT_ECCKEY_BLOB header{BCRYPT_ECDSA_PUBLIC_P256_MAGIC, 32};
  std::memcpy(blob.data(), &header, sizeof header);
  std::memcpy(blob.data() + sizeof header, point.data(), point.size());
  const Algorithm algorithm;
  const Key key(algorithm, BCRYPT_ECCPUBLIC_BLOB, blob);
  const NTSTATUS status =
      ::BCryptVerifySignature(key.handle, nullptr, digest.data(), static_cast<ULONG>(digest.size()),
                              raw->data(), static_cast<ULONG>(raw->size()), 0);
  if (status == 0) return true;
  if (status == static_cast<NTSTATUS>(0xC000A000L)) return false;  // STATUS_INVALID_SIGNATURE
  Fail("verify the signature", status);
}

std::string SignData(const std::string& privateKeyPem, const std::string& data) {
  const P256PrivateKey parts = ReadPrivateKey(privateKeyPem);
  std::vector<UCHAR> blob(sizeof(BCRYPT_ECCKEY_BLOB) + 96);
  const BCRYPT_ECCKEY_BLOB header{BCRYPT_ECDSA_PRIVATE_P256_MAGIC, 32};
  std::memcpy(blob.data(), &header, sizeof header);
  std::memcpy(blob.data() + sizeof header, parts.point.data(), 64);
  std::memcpy(blob.data() + sizeof header + 64, parts.secret.data(), 32);
  const Algorithm algorithm;
  const Key key(algorithm, BCRYPT_ECCPRIVATE_BLOB, blob);
  Sha256Digest digest = Sha256Of(data);
  RawSignature raw{};
  ULONG size = 0;
  const NTSTATUS status =
      ::BCryptSignHash(key.handle, nullptr, digest.data(), static_cast<ULONG>(digest.size()),
                       raw.data(), static_cast<ULONG>(raw.size()), &size, 0);
  if (status != 0 || size != raw.size()) Fail("sign", status);
  return DerOfRawSignature(raw);
}

std::string PublicKeyFingerprint(const std::string& publicKeyPem) {
  return DigestHex(Sha256Of(KeyInfo(publicKeyPem)));
}

}  // namespace cd::os
