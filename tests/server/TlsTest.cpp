// The server over TLS: a client that trusts its certificate gets answers; one that does not is refused.

#include <cstdio>
#include <memory>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "server/support/ServerProcess.h"
#include "server/support/TestClient.h"

namespace server::testing {
namespace {

namespace fs = std::filesystem;

// Writes a fresh self-signed certificate for "localhost" and its key, as PEM files.
void MakeSelfSigned(const fs::path& certificate, const fs::path& key) {
    // Each unique_ptr carries the OpenSSL function that frees its object, so key and certificate
    // are released when the function returns.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pair(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> x509(X509_new(), X509_free);
    // X.509 counts versions from zero: 2 means version 3, the one that allows extensions such as
    // the alternative name below.
    X509_set_version(x509.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509.get()), 1);
    // Valid from a minute ago, so a small difference between clocks can't make it look not yet
    // valid, until an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(x509.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
    X509_set_pubkey(x509.get(), pair.get());
    X509_NAME* name = X509_get_subject_name(x509.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                               -1, -1, 0);
    // The issuer is the subject itself, which makes the certificate self-signed: a client can
    // trust it directly, with no authority above it.
    X509_set_issuer_name(x509.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, x509.get(), x509.get(), nullptr, nullptr, 0);
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "DNS:localhost");
    // X509_add_ext adds a copy, so the extension made here still has to be freed.
    X509_add_ext(x509.get(), names, -1);
    X509_EXTENSION_free(names);
    // Signing comes last because the signature covers the fields set above; a later change would
    // make it invalid.
    X509_sign(x509.get(), pair.get(), EVP_sha256());
    FILE* out = std::fopen(certificate.c_str(), "w");
    PEM_write_X509(out, x509.get());
    std::fclose(out);
    out = std::fopen(key.c_str(), "w");
    // With no cipher given the key is written unencrypted, so the server can load it without a
    // passphrase.
    PEM_write_PrivateKey(out, pair.get(), nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
}

TEST(Tls, TrustedCertificateRoundTripsAndAnotherIsRefused) {
    auto folder = ServerProcess::FreshFolder();
    MakeSelfSigned(folder / "server.pem", folder / "server.key");
    // Same name, different key: the refusal below can only come from trust, not from a name that
    // doesn't match.
    MakeSelfSigned(folder / "stranger.pem", folder / "stranger.key");
    ServerProcess server(
        {"--tls-cert", (folder / "server.pem").string(), "--tls-key", (folder / "server.key").string()});
    EXPECT_TRUE(server.Url().starts_with("https://")) << server.Url();

    // The third field names the certificate this client trusts, here the server's own.
    TestClient trusting{Endpoint{"127.0.0.1", server.Port(), (folder / "server.pem").string()}};
    auto player = Register(trusting, "tls@example.com");
    ASSERT_FALSE(player.token.empty());
    auto user = trusting.Get("/auth/user", player.token);
    EXPECT_EQ(user.status, 200) << user.error;
    EXPECT_EQ(user.json["email"], "tls@example.com");

    TestClient doubting{Endpoint{"127.0.0.1", server.Port(), (folder / "stranger.pem").string()}};
    auto refused = doubting.Get("/auth/user", player.token);
    // Status 0 means that no HTTP answer came at all: the handshake failed before a request could
    // be answered, and the reason is in the error text.
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());

    TestClient plain{Endpoint{"127.0.0.1", server.Port()}};
    EXPECT_EQ(plain.Get("/auth/user", player.token).status, 0) << "plain HTTP gets no answer from a TLS port";
    fs::remove_all(folder);
}

}  // namespace
}  // namespace server::testing
